#include "searchd/CatalogueBuilder.h"

#include <sys/stat.h>
#include <unistd.h>

#include "searchd/SqliteConnection.h"
#include "searchd/SqliteStatement.h"
#include "searchd/TitleIndexText.h"

namespace searchd {
namespace {

// Raised whenever the schema or what the index stores changes, so that older databases are built again.
constexpr int64_t kSchemaVersion = 3;

// The file is only renamed into place once complete, so it needs no rollback journal while it is built.
//
// A search's last word is a prefix. Without an index of prefixes the full-text engine gathers every
// title holding any word that starts so before it hands out the first, which for a short prefix ("The",
// one Chinese character) is half the catalogue; with one it reads the titles in code order and stops at
// the limit. Longer prefixes start few enough words to be gathered quickly.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = OFF;
CREATE TABLE titles(
    code INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    year TEXT NOT NULL,
    actors TEXT NOT NULL,
    has_qvod INTEGER NOT NULL,
    has_bdhd INTEGER NOT NULL);
CREATE TABLE episodes(
    code INTEGER NOT NULL,
    player TEXT NOT NULL,
    number INTEGER NOT NULL,
    link TEXT NOT NULL,
    PRIMARY KEY (code, player, number)) WITHOUT ROWID;
CREATE VIRTUAL TABLE title_index USING fts5(spaced, content='', tokenize='unicode61', prefix='1 2 3');
CREATE TABLE source(size INTEGER NOT NULL, modified INTEGER NOT NULL, schema INTEGER NOT NULL);
)sql";

// Inserts entries into an open transaction, one statement each, prepared once.
class Inserter {
  public:
    explicit Inserter(SqliteConnection& db)
        : title_(db, "INSERT INTO titles VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
          index_(db, "INSERT INTO title_index(rowid, spaced) VALUES (?1, ?2)"),
          episode_(db, "INSERT INTO episodes VALUES (?1, ?2, ?3, ?4)") {}

    void Add(const CatalogueEntry& entry) {
        title_.Bind(1, entry.code);
        title_.Bind(2, entry.title);
        title_.Bind(3, entry.year);
        title_.Bind(4, entry.cast);
        title_.Bind(5, int64_t{!entry.qvod.empty()});
        title_.Bind(6, int64_t{!entry.bdhd.empty()});
        title_.Step();
        title_.Reset();
        index_.Bind(1, entry.code);
        index_.Bind(2, SpacedForIndex(entry.title));
        index_.Step();
        index_.Reset();
        for (const auto& [player, links] : {std::pair{"qvod", &entry.qvod}, std::pair{"bdhd", &entry.bdhd}}) {
            for (size_t i = 0; i < links->size(); ++i) {
                episode_.Bind(1, entry.code);
                episode_.Bind(2, player);
                episode_.Bind(3, static_cast<int64_t>(i + 1));
                episode_.Bind(4, (*links)[i]);
                episode_.Step();
                episode_.Reset();
            }
        }
    }

  private:
    SqliteStatement title_;
    SqliteStatement index_;
    SqliteStatement episode_;
};

void Record(SqliteConnection& db, const SourceStamp& stamp) {
    SqliteStatement insert(db, "INSERT INTO source VALUES (?1, ?2, ?3)");
    insert.Bind(1, stamp.size);
    insert.Bind(2, stamp.modifiedNs);
    insert.Bind(3, stamp.schema);
    insert.Step();
}

void RemoveWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

}  // namespace

std::optional<SourceStamp> SourceStamp::Of(const std::filesystem::path& dataFile) {
    struct stat status {};
    if (stat(dataFile.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return SourceStamp{.size = status.st_size,
                       .modifiedNs = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
                       .schema = kSchemaVersion};
}

std::optional<SourceStamp> SourceStamp::RecordedIn(const std::filesystem::path& database) {
    try {
        SqliteConnection db(database, SqliteConnection::Mode::kReadOnly);
        SqliteStatement select(db, "SELECT size, modified, schema FROM source");
        if (!select.Step()) {
            return std::nullopt;
        }
        return SourceStamp{
            .size = select.ColumnInt(0), .modifiedNs = select.ColumnInt(1), .schema = select.ColumnInt(2)};
    } catch (const SqliteError&) {
        return std::nullopt;
    }
}

void CatalogueBuilder::Build(const Feed& feed, const std::filesystem::path& file,
                             const std::optional<SourceStamp>& stamp) {
    const std::filesystem::path partial = file.string() + ".building-" + std::to_string(getpid());
    RemoveWithJournal(partial);
    try {
        {
            SqliteConnection db(partial, SqliteConnection::Mode::kCreate);
            db.Execute(kSchema);
            db.Execute("BEGIN");
            Inserter inserter(db);
            feed([&inserter](const CatalogueEntry& entry) { inserter.Add(entry); });
            if (stamp) {
                Record(db, *stamp);
            }
            db.Execute("COMMIT");
            db.Execute("INSERT INTO title_index(title_index) VALUES ('optimize')");
        }
        std::filesystem::rename(partial, file);
        RemoveWithJournal(partial);
    } catch (...) {
        RemoveWithJournal(partial);
        throw;
    }
}

void CatalogueBuilder::Build(const std::vector<CatalogueEntry>& entries, const std::filesystem::path& file) {
    Build(
        [&entries](const EntrySink& add) {
            for (const CatalogueEntry& entry : entries) {
                add(entry);
            }
        },
        file, std::nullopt);
}

}  // namespace searchd
