#include "searchd/Catalogue.h"

#include <algorithm>

#include "searchd/IndexWords.h"
#include "searchd/SqliteConnection.h"
#include "searchd/SqliteStatement.h"
#include "searchd/TitleIndexText.h"

namespace searchd {
namespace {

// ?2 selects the titles: 1 with QVOD links, 2 with Baidu Player links, 0 any title.
// A keyword of one word is searched in the index of words, a longer one in the index of pairs.
constexpr std::string_view kSearchTitles = R"sql(
SELECT t.code, t.title, t.year FROM title_index JOIN titles t ON t.code = title_index.rowid
WHERE title_index MATCH ?1
  AND (?2 = 0 OR (?2 = 1 AND t.has_qvod) OR (?2 = 2 AND t.has_bdhd))
ORDER BY title_index.rowid LIMIT ?3
)sql";
constexpr std::string_view kSearchPairs = R"sql(
SELECT t.code, t.title, t.year FROM pair_index JOIN titles t ON t.code = pair_index.rowid
WHERE pair_index MATCH ?1
  AND (?2 = 0 OR (?2 = 1 AND t.has_qvod) OR (?2 = 2 AND t.has_bdhd))
ORDER BY pair_index.rowid LIMIT ?3
)sql";

constexpr std::string_view kEpisodes =
    "SELECT link FROM episodes WHERE code = ?1 AND player = ?2 ORDER BY number";
constexpr std::string_view kCast = "SELECT actors FROM titles WHERE code = ?1";

int64_t PlayerFlag(Player player) {
    return player == Player::kQvod ? 1 : 2;
}
const char* PlayerName(Player player) {
    return player == Player::kQvod ? "qvod" : "bdhd";
}

// Resets a statement when its use ends, also when a step failed, so that the connection's next
// request finds it ready for new bindings.
class ResetWhenDone {
  public:
    explicit ResetWhenDone(SqliteStatement& statement) : statement_(statement) {}
    ResetWhenDone(const ResetWhenDone&) = delete;
    ResetWhenDone& operator=(const ResetWhenDone&) = delete;
    ~ResetWhenDone() { statement_.Reset(); }

  private:
    SqliteStatement& statement_;
};

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& file)
    : db_(std::make_unique<SqliteConnection>(file, SqliteConnection::Mode::kReadOnly)),
      searchTitles_(std::make_unique<SqliteStatement>(*db_, kSearchTitles)),
      searchPairs_(std::make_unique<SqliteStatement>(*db_, kSearchPairs)),
      words_(std::make_unique<IndexWords>(*db_)),
      episodes_(std::make_unique<SqliteStatement>(*db_, kEpisodes)),
      cast_(std::make_unique<SqliteStatement>(*db_, kCast)) {}

Catalogue::~Catalogue() = default;

void Catalogue::CollectTitles(SqliteStatement& statement, const std::string& query, int64_t flags,
                              size_t limit, std::vector<TitleHit>& hits) {
    if (query.empty() || limit == 0) {
        return;
    }
    const ResetWhenDone done(statement);
    statement.Bind(1, query);
    statement.Bind(2, flags);
    statement.Bind(3, static_cast<int64_t>(limit));
    try {
        while (statement.Step()) {
            hits.push_back({statement.ColumnInt(0), statement.ColumnText(1), statement.ColumnText(2)});
        }
    } catch (const SqliteError&) {
        // A query the full-text syntax does not accept finds nothing; the keyword is quoted, so this
        // only happens for keywords without any word in them.
    }
}

void Catalogue::CollectPhrase(std::string_view keyword, bool atStart, int64_t flags, size_t limit,
                              std::vector<TitleHit>& hits) {
    const std::vector<std::string> words = words_->Of(SpacedForIndex(keyword));
    if (words.size() >= 2) {
        CollectTitles(*searchPairs_, PairPhraseQuery(words, atStart), flags, limit, hits);
    } else {
        CollectTitles(*searchTitles_, atStart ? StartsWithQuery(keyword) : ContainsQuery(keyword), flags,
                      limit, hits);
    }
}

std::vector<TitleHit> Catalogue::Search(std::string_view keyword, Player player, size_t limit) {
    std::vector<TitleHit> hits;
    CollectPhrase(keyword, false, PlayerFlag(player), limit, hits);
    return hits;
}

EpisodeList Catalogue::Episodes(int64_t code, Player player) {
    EpisodeList list;
    {
        const ResetWhenDone done(*episodes_);
        episodes_->Bind(1, code);
        episodes_->Bind(2, PlayerName(player));
        while (episodes_->Step()) {
            list.links.push_back(episodes_->ColumnText(0));
        }
    }
    if (list.links.empty()) {
        return list;
    }
    const ResetWhenDone done(*cast_);
    cast_->Bind(1, code);
    if (cast_->Step()) {
        list.cast = cast_->ColumnText(0);
    }
    return list;
}

std::vector<std::string> Catalogue::Suggest(std::string_view keyword, size_t limit) {
    std::vector<TitleHit> hits;
    CollectPhrase(keyword, true, 0, limit, hits);
    // The second query may find the first one's titles again; ask for enough to fill the list anyway.
    CollectPhrase(keyword, false, 0, limit + hits.size(), hits);
    std::vector<std::string> titles;
    for (TitleHit& hit : hits) {
        if (titles.size() == limit) {
            break;
        }
        if (std::find(titles.begin(), titles.end(), hit.title) == titles.end()) {
            titles.push_back(std::move(hit.title));
        }
    }
    return titles;
}

}  // namespace searchd
