/*
 * Wraps a prepared statement of one connection, whose handle also supplies the error messages
 * thrown. A caller binds, steps until Step returns false, then resets before reusing the
 * statement.
 */
#include "searchd/SqliteStatement.h"

#include <sqlite3.h>

#include "searchd/SqliteConnection.h"

namespace searchd {

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(connection) {
    // The size is passed, so sql need not end with a zero byte; the persistent flag tells SQLite
    // the statement is kept for many uses.
    if (sqlite3_prepare_v3(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(connection.Handle()));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    throw SqliteError(sqlite3_errmsg(connection_.Handle()));
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A NULL column gives an empty string; the byte count is read after the text, so embedded zero
    // bytes are kept.
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

}  // namespace searchd
