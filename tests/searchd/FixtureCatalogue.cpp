/*
 * Builds the fixture catalogue and the scaffolding tests stand on. A temporary folder is removed
 * with its contents when destroyed, and a database is built into it from the entries. A running
 * server constructs its members in declaration order: database, pool, server, listener, then port.
 * Only after all of them exist does a thread start serving.
 */
#include "FixtureCatalogue.h"

#include <cstdlib>
#include <fstream>

#include "searchd/CatalogueBuilder.h"
#include "searchd/CatalogueFile.h"

namespace searchd::testing {
namespace {

std::string Link(std::string_view prefix, std::string_view size, char hashDigit, std::string_view name) {
    return std::string(prefix) + std::string(size) + "|" + std::string(40, hashDigit) + "|" +
           std::string(name) + "|";
}

}  // namespace

std::vector<CatalogueEntry> FixtureEntries() {
    std::vector<CatalogueEntry> entries = {
        {12,
         "流浪地球",
         "2019",
         "吴京 / 屈楚萧",
         {"qvod://1048576|0123456789ABCDEF0123456789ABCDEF01234567|流浪地球 第01集.rmvb|",
          "qvod://2500000000|89ABCDEF0123456789ABCDEF0123456789ABCDEF|流浪地球 第02集.rmvb|",
          "qvod://5000000|FEDCBA9876543210FEDCBA9876543210FEDCBA98|流浪地球 预告片.mp4|"},
         {Link("bdhd://", "734003200", 'A', "流浪地球 高清版.mkv")}},
        {13,
         "The Wandering Earth",
         "2019",
         "Wu Jing",
         {Link("qvod://", "900000000", 'B', "The Wandering Earth.mkv")},
         {}},
        {14,
         "地球脉动",
         "2006",
         "",
         {},
         {Link("bdhd://", "400000000", 'C', "地球脉动 第01集.rmvb"),
          Link("bdhd://", "410000000", 'D', "地球脉动 第02集.rmvb")}},
        {15,
         "Tom & Jerry",
         "1990",
         "Tom / Jerry",
         {Link("qvod://", "300000000", 'E', "Tom and Jerry.avi")},
         {}},
        {16, "流浪者之歌", "1985", "", {Link("qvod://", "800000000", 'F', "流浪者之歌.rmvb")}, {}},
        {17, "Café Society", "2016", "", {Link("qvod://", "700000000", '1', "Cafe Society.mp4")}, {}},
        {18,
         "大地球",
         "2001",
         "",
         {Link("qvod://", "600000000", '2', "大地球.rmvb")},
         {Link("bdhd://", "600000000", '3', "大地球.rmvb")}},
    };
    // Appends codes 101 to 112 in ascending order, all with one Baidu link and no QVOD links,
    // sharing one size and hash digit.
    for (int n = 1; n <= 12; ++n) {
        entries.push_back({100 + n,
                           "Star " + std::to_string(n),
                           "2000",
                           "",
                           {},
                           {Link("bdhd://", "100000000", '4', "Star " + std::to_string(n) + ".mkv")}});
    }
    return entries;
}

TempFolder::TempFolder() {
    // mkdtemp rewrites the trailing six X's in place, so the pattern must be a writable buffer
    // that ends with them.
    std::string pattern = (std::filesystem::temp_directory_path() / "searchd-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing if the folder is already gone or
    // cannot be removed.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFixtureDataFile(const std::filesystem::path& file) {
    std::ofstream out(file);
    for (const CatalogueEntry& entry : FixtureEntries()) {
        WriteCatalogueEntry(out, entry);
    }
}

// folder_ is declared before file_ and so is made first, so the path joins a folder that already
// exists.
FixtureDatabase::FixtureDatabase() : file_(folder_.Path() / "catalogue.db") {
    CatalogueBuilder::Build(FixtureEntries(), file_);
}

// Port 0 lets the system pick a free port, which port_ reads back from the listener.
RunningServer::RunningServer(const ServerSettings& settings, const std::string& address)
    : pool_(database_.File(), settings.threads),
      server_(pool_, settings),
      listener_(ListeningSocket::Bind(address, 0)),
      port_(listener_.Port()) {
    // The destructor calls Stop before join, so that Serve on this thread can return.
    thread_ = std::thread([this] { server_.Serve(listener_); });
}

RunningServer::~RunningServer() {
    server_.Stop();
    thread_.join();
}

std::string RunningServer::Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace searchd::testing
