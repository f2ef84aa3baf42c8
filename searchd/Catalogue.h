// Read-only queries on the catalogue's SQLite file. One Catalogue is one connection with its prepared
// statements and serves one thread at a time (CataloguePool hands them out).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace searchd {

class IndexWords;
class SqliteConnection;
class SqliteStatement;

enum class Player { kQvod, kBdhd };

struct TitleHit {
    int64_t code = 0;
    std::string title;
    std::string year;
};

struct EpisodeList {
    std::vector<std::string> links;  // empty for an unknown code or a title without this player's links
    std::string cast;
};

class Catalogue {
  public:
    explicit Catalogue(const std::filesystem::path& file);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    ~Catalogue();

    // Titles holding the keyword (as a phrase, its last word a prefix) that have links for the player,
    // in code order, at most limit of them. A keyword with nothing searchable in it finds nothing.
    std::vector<TitleHit> Search(std::string_view keyword, Player player, size_t limit);

    EpisodeList Episodes(int64_t code, Player player);

    // Titles that start with the keyword, then titles that contain it elsewhere, without repeats.
    std::vector<std::string> Suggest(std::string_view keyword, size_t limit);

  private:
    // Runs one title-index query; a query the full-text engine rejects finds nothing.
    void CollectTitles(SqliteStatement& statement, const std::string& query, int64_t flags, size_t limit,
                       std::vector<TitleHit>& hits);
    // Runs the query matching the keyword as a phrase, in whichever index answers it.
    void CollectPhrase(std::string_view keyword, bool atStart, int64_t flags, size_t limit,
                       std::vector<TitleHit>& hits);

    std::unique_ptr<SqliteConnection> db_;
    std::unique_ptr<SqliteStatement> searchTitles_;
    std::unique_ptr<SqliteStatement> searchPairs_;
    std::unique_ptr<IndexWords> words_;
    std::unique_ptr<SqliteStatement> episodes_;
    std::unique_ptr<SqliteStatement> cast_;
};

}  // namespace searchd
