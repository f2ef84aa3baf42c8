/*
 * Owns one SQLite handle from open to close and turns failed calls into SqliteError.
 */
#include "searchd/SqliteConnection.h"

#include <sqlite3.h>

namespace searchd {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode) {
    const int flags =
        mode == Mode::kReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's per-connection lock, so one connection must be used
    // by one thread at a time.
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // The handle can be set even when opening fails, and it must still be closed; the message
        // is read before that.
        sqlite3_close(db_);
        throw SqliteError(file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(message);
    }
}

}  // namespace searchd
