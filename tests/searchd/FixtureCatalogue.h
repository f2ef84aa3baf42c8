// A small catalogue for the service's tests, built into a temporary folder, and a server on it
// running on a free loopback port.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "searchd/CatalogueEntry.h"
#include "searchd/CataloguePool.h"
#include "searchd/SearchServer.h"

namespace searchd::testing {

// Codes: 12 流浪地球 (QVOD 3 links, Baidu 1), 13 The Wandering Earth (QVOD), 14 地球脉动 (Baidu 2),
// 15 Tom & Jerry (QVOD), 16 流浪者之歌 (QVOD), 17 Café Society (QVOD), 18 大地球 (both),
// 101..112 "Star 1" .. "Star 12" (Baidu).
std::vector<CatalogueEntry> FixtureEntries();

// Writes the fixture catalogue as a data file.
void WriteFixtureDataFile(const std::filesystem::path& file);

inline constexpr const char* kWanderingEarthLinks =
    "qvod://1048576|0123456789ABCDEF0123456789ABCDEF01234567|流浪地球 第01集.rmvb|"
    "$$qvod://2500000000|89ABCDEF0123456789ABCDEF0123456789ABCDEF|流浪地球 第02集.rmvb|"
    "$$qvod://5000000|FEDCBA9876543210FEDCBA9876543210FEDCBA98|流浪地球 预告片.mp4|";

class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The fixture catalogue's database in a temporary folder.
class FixtureDatabase {
  public:
    FixtureDatabase();
    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

  private:
    TempFolder folder_;
    std::filesystem::path file_;
};

class RunningServer {
  public:
    // Idle connections are let go after a second, so that stopping the server is quick.
    explicit RunningServer(const ServerSettings& settings = {.keepAliveTimeout = std::chrono::seconds(1)},
                           const std::string& address = "127.0.0.1");
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer();

    int Port() const { return port_; }
    std::string Address(std::string_view path) const;

  private:
    FixtureDatabase database_;
    CataloguePool pool_;
    SearchServer server_;
    ListeningSocket listener_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace searchd::testing
