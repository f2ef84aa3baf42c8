// One prepared SQLite statement: bind, step through the rows, reset for the next use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace searchd {

class SqliteConnection;

class SqliteStatement {
  public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters are 1-based, as in SQL. Text is copied by SQLite.
    void Bind(int index, std::string_view text);
    void Bind(int index, int64_t value);

    // Advances to the next row; false when there is none. Throws on an error.
    bool Step();
    // Clears the bindings and rewinds, ready for the next Bind.
    void Reset();

    int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

  private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace searchd
