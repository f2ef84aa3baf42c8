#include "searchd/CatalogueBuilder.h"

#include <unistd.h>

#include "searchd/SqliteConnection.h"
#include "searchd/SqliteStatement.h"
#include "searchd/TitleIndexText.h"

namespace searchd {
namespace {

constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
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
CREATE VIRTUAL TABLE title_index USING fts5(spaced, content='', tokenize='unicode61');
)sql";

void Insert(SqliteConnection& db, const std::vector<CatalogueEntry>& entries) {
    SqliteStatement title(db, "INSERT INTO titles VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    SqliteStatement index(db, "INSERT INTO title_index(rowid, spaced) VALUES (?1, ?2)");
    SqliteStatement episode(db, "INSERT INTO episodes VALUES (?1, ?2, ?3, ?4)");
    for (const CatalogueEntry& entry : entries) {
        title.Bind(1, entry.code);
        title.Bind(2, entry.title);
        title.Bind(3, entry.year);
        title.Bind(4, entry.cast);
        title.Bind(5, int64_t{!entry.qvod.empty()});
        title.Bind(6, int64_t{!entry.bdhd.empty()});
        title.Step();
        title.Reset();
        index.Bind(1, entry.code);
        index.Bind(2, SpacedForIndex(entry.title));
        index.Step();
        index.Reset();
        for (const auto& [player, links] : {std::pair{"qvod", &entry.qvod}, std::pair{"bdhd", &entry.bdhd}}) {
            for (size_t i = 0; i < links->size(); ++i) {
                episode.Bind(1, entry.code);
                episode.Bind(2, player);
                episode.Bind(3, static_cast<int64_t>(i + 1));
                episode.Bind(4, (*links)[i]);
                episode.Step();
                episode.Reset();
            }
        }
    }
}

void RemoveWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
}

}  // namespace

void CatalogueBuilder::Build(const std::vector<CatalogueEntry>& entries, const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".building-" + std::to_string(getpid());
    RemoveWithJournal(partial);
    try {
        {
            SqliteConnection db(partial, SqliteConnection::Mode::kCreate);
            db.Execute(kSchema);
            db.Execute("BEGIN");
            Insert(db, entries);
            db.Execute("COMMIT");
            db.Execute("INSERT INTO title_index(title_index) VALUES ('optimize')");
            db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        std::filesystem::rename(partial, file);
        RemoveWithJournal(partial);
    } catch (...) {
        RemoveWithJournal(partial);
        throw;
    }
}

}  // namespace searchd
