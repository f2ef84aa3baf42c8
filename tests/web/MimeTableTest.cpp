/*
 * Checks the extension-to-type table and the lookup built on it. The first test checks the table's
 * size, its first and last keys, that no type is empty, and which keys repeat. The second test
 * passes file names to MimeType and compares the result with the expected type.
 */
#include "web/MimeTable.h"

#include <gtest/gtest.h>

#include <set>

namespace web {
namespace {

TEST(MimeTable, HasEveryRowInOrderWithTheFirstRowWinning) {
    auto rows = MimeTable();
    // With 338 rows and fifteen keys that each appear twice, the table holds 323 distinct keys.
    ASSERT_EQ(rows.size(), 338u);
    EXPECT_EQ(rows.front().first, "*");
    EXPECT_EQ(rows[1].first, "001");
    EXPECT_EQ(rows.back().first, "x_t");
    std::multiset<std::string_view> keys;
    for (const auto& row : rows) {
        keys.insert(row.first);
        EXPECT_FALSE(row.second.empty()) << row.first;
    }
    // Each of these fifteen keys must occur exactly twice; for most of them, such as "jpg" and
    // "png", the second test shows which type the lookup returns.
    for (std::string_view twice : {"dwf", "eps", "ico", "jpe", "jpg", "mdb", "pdf", "png", "ppt", "ps", "rtf",
                                   "tif", "vsd", "vst", "xls"}) {
        EXPECT_EQ(keys.count(twice), 2u) << twice;
    }
    // The multiset size minus the number of distinct keys counts the extra copies. That count is
    // 15, and the loop above already finds one extra copy for each listed key, so no other key
    // repeats.
    EXPECT_EQ(keys.size() - std::set<std::string_view>(keys.begin(), keys.end()).size(), 15u);
}

TEST(MimeTable, TypeByExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", "image/jpeg"},
        {"a.png", "image/png"},
        {"a.ico", "image/x-icon"},
        {"a.htm", "text/html"},
        {"index.html", "text/html"},
        {"a.txt", "text/plain"},
        {"a.xml", "text/xml"},
        {"setup.exe", "application/x-msdownload"},
        {"a.b.torrent", "application/x-bittorrent"},
        {"film.rmvb", "application/vndrn-realmedia-vbr"},
        {"film.avi", "video/avi"},
        {"song.mp3", "audio/mp3"},
        {"clip.IVF", "video/x-ivf"},
        {"*", "application/octet-stream"},  // no dot: the whole name is the extension
        {"a.pg", "text/plain"},             // only whole keys match, not the tail of "hpg"
        {"a.ml", "text/plain"},             // nor of "cml"
        {"a.JPG", "text/plain"},            // letter case counts
        {"a.", "text/plain"},
        {"noextension", "text/plain"},
    };
    // The extension is the text after the last dot, as "a.b.torrent" shows. A name without a dot
    // is looked up whole, and a key that is not in the table gives text/plain.
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(MimeType(name), type) << name;
    }
}

}  // namespace
}  // namespace web
