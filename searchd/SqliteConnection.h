// One SQLite connection, closed with its owner. Failures throw SqliteError with SQLite's message.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace searchd {

class SqliteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SqliteConnection {
  public:
    enum class Mode { kReadOnly, kCreate };

    SqliteConnection(const std::filesystem::path& file, Mode mode);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs one or more statements that return no rows.
    void Execute(const std::string& sql);

    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace searchd
