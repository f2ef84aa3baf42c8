#include "app/domain/FilmRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::domain {
namespace {

struct Expected {
    const char* code;
    const char* title;
};

struct Record {
    std::string code;
    std::string title;
};

std::vector<Record> ReadRecords(std::string_view result) {
    std::vector<Record> records;
    ForEachFilmRecord(result, [&](const FilmRecord& record) {
        records.push_back({std::string(record.code), std::string(record.title)});
    });
    EXPECT_EQ(CountFilmRecords(result), records.size()) << result;
    return records;
}

void ExpectRecords(std::string_view result, std::vector<Expected> expected) {
    const std::vector<Record> records = ReadRecords(result);
    ASSERT_EQ(records.size(), expected.size()) << result;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].code, expected[i].code) << result << " record " << i;
        EXPECT_EQ(records[i].title, expected[i].title) << result << " record " << i;
    }
}

TEST(FilmRecords, CutsCodeAndTitleOfEveryRecordInOrder) {
    ExpectRecords("12$$A$RU$x|y\r\n13$$B$RU$z", {{"12", "A"}, {"13", "B"}});
    ExpectRecords("7$$黑客帝国$RU$2003$RU$more", {{"7", "黑客帝国"}});
}

TEST(FilmRecords, SeparatesRecordsAtLineBreaksOnly) {
    struct Case {
        const char* result;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {{"", ""}}},
        {"1$$A$RU$\r\n", {{"1", "A"}}},                                    // a final line break adds nothing
        {"1$$A$RU$\r\n\r\n2$$B$RU$", {{"1", "A"}, {"", ""}, {"2", "B"}}},  // an empty line counts
        // A bare LF or CR separates nothing; as a control character it leaves the title.
        {"1$$A\n2$$B$RU$", {{"1", "A2$$B"}}},
        {"1$$A\r2$$B$RU$", {{"1", "A2$$B"}}},
    };
    for (const Case& c : cases) {
        ExpectRecords(c.result, c.expected);
    }
}

TEST(FilmRecords, MalformedRecordsStillCountWithWhatTheyHold) {
    struct Case {
        const char* result;
        Expected expected;
    };
    const Case cases[] = {
        {"12$$A", {"12", ""}},  // no "$RU$": the code stays
        {"A$RU$", {"", ""}},    // no "$$": neither code nor title
        {"$$A$RU$", {"", "A"}},
        {"12$$$RU$", {"12", ""}},
        {"12$RU$A$$B", {"12$RU$A", ""}},  // "$RU$" before "$$" closes no title
        {"12$$A$$B$RU$", {"12", "A$$B"}},
        {"$", {"", ""}},
        {"12$", {"", ""}},
        {"12$$", {"12", ""}},
        {"12$$A$RU", {"12", ""}},
    };
    for (const Case& c : cases) {
        ExpectRecords(c.result, {c.expected});
    }
}

// What the list shows and the clipboard gets carries no control character or direction override;
// the record's parts are found before they are cleaned.
TEST(FilmRecords, CodeAndTitleLoseControlsAndOverrides) {
    ExpectRecords(
        "1\x01"
        "2$$photo\xE2\x80\xAEgpj.exe\x1B[2J$RU$",
        {{"12", "photogpj.exe[2J"}});
    ExpectRecords("1\xC2\x85$$A\tB$RU$\r\n$\n$C$RU$", {{"1", "AB"}, {"", ""}});
}

TEST(FilmRecords, ReadsAHugeResult) {
    std::string result;
    for (int i = 0; i < 100000; ++i) {
        result += std::to_string(i) + "$$Film " + std::to_string(i) + "$RU$tail\r\n";
    }
    result += std::string(1 << 20, '$');
    const std::vector<Record> records = ReadRecords(result);
    ASSERT_EQ(records.size(), 100001u);
    EXPECT_EQ(records[99999].code, "99999");
    EXPECT_EQ(records[99999].title, "Film 99999");
    EXPECT_EQ(records.back().code, "");
    EXPECT_EQ(records.back().title, "");
}

}  // namespace
}  // namespace app::domain
