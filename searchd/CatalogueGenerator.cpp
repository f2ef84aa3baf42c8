/*
 * Generates a sample catalogue from a seed. One SplitMix64 is drawn from in a fixed order for each
 * title's name, year, cast, kind and links, so a seed and a count give the same entries on every
 * run. Repeated names become numbered sequels, codes count up from 1001, and each title gets qvod
 * links, bdhd links or both, each shaped as the data file's checks require.
 */
#include "searchd/CatalogueGenerator.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "searchd/SplitMix64.h"

namespace searchd {
namespace {

constexpr std::array<std::string_view, 32> kChineseFirst = {
    "流浪", "长城", "西湖", "天龙", "江湖", "少年", "侠客", "风云", "大漠", "海上", "东方",
    "午夜", "春天", "秋水", "明月", "星辰", "雪山", "古城", "青春", "追梦", "白夜", "深海",
    "南方", "北京", "黄河", "金陵", "龙门", "桃花", "烈火", "寒江", "边城", "山河"};
constexpr std::array<std::string_view, 28> kChineseSecond = {
    "地球", "故事", "传奇", "往事", "之恋", "行者", "密码", "奇缘", "英雄", "归来",
    "迷城", "追踪", "人生", "岁月", "之歌", "危机", "日记", "探案", "飞侠", "客栈",
    "少女", "兄弟", "列车", "码头", "剑客", "家族", "风暴", "谜案"};
constexpr std::array<std::string_view, 24> kLatinFirst = {
    "Silent",   "Lost",    "Golden", "Last",    "Hidden",    "Broken",   "Midnight", "Wild",
    "Secret",   "Crimson", "Frozen", "Distant", "Wandering", "Electric", "Quiet",    "Burning",
    "Northern", "Paper",   "Iron",   "Velvet",  "Hollow",    "Bright",   "Lonely",   "Restless"};
constexpr std::array<std::string_view, 24> kLatinSecond = {
    "River",   "Earth",  "City",    "Garden",     "Empire",  "Signal",   "Harbor",   "Kingdom",
    "Machine", "Summer", "Island",  "Horizon",    "Letter",  "Station",  "Mountain", "Road",
    "Winter",  "Shadow", "Highway", "Lighthouse", "Orchard", "Frontier", "Voyage",   "Circus"};
constexpr std::array<std::string_view, 20> kSurnames = {"王", "李", "张", "刘", "陈", "杨", "黄",
                                                        "赵", "周", "吴", "徐", "孙", "马", "朱",
                                                        "胡", "郭", "何", "林", "罗", "高"};
constexpr std::array<std::string_view, 20> kGivenNames = {"伟", "芳", "娜",   "敏", "静", "强", "磊",
                                                          "洋", "艳", "勇",   "军", "杰", "娟", "涛",
                                                          "明", "超", "秀英", "霞", "平", "刚"};
constexpr std::array<std::string_view, 4> kFilmExtensions = {".rmvb", ".mkv", ".avi", ".mp4"};

constexpr uint64_t kMebibyte = 1048576;

std::string Hash(SplitMix64& random) {
    std::string hash;
    for (int i = 0; i < 40; ++i) {
        // random.Next() % 16 picks one of sixteen uppercase hex digits, which gives the 40-digit
        // hash a link needs.
        hash += "0123456789ABCDEF"[random.Next() % 16];
    }
    return hash;
}

// A link to a file of low to high MiB and some bytes. Every draw is its own statement, so the
// sequence does not depend on the compiler's order of evaluation.
std::string Link(std::string_view prefix, uint64_t low, uint64_t high, SplitMix64& random,
                 const std::string& name) {
    // For example, drawing 700 gives 734,003,200 bytes, and the second draw adds up to about one
    // more MiB of odd bytes.
    uint64_t size = random.Between(low, high) * kMebibyte;
    size += random.Between(0, kMebibyte);
    const std::string hash = Hash(random);
    return std::string(prefix) + std::to_string(size) + "|" + hash + "|" + name + "|";
}

std::string BaseTitle(SplitMix64& random) {
    // A kind up to 50 gives the Chinese name, up to 85 the Latin one, and above that both joined
    // by a space. Both names are drawn every time, so each title uses the same number of draws
    // whichever is returned.
    const uint64_t kind = random.Between(1, 100);
    std::string chinese(random.Pick(kChineseFirst));
    chinese += random.Pick(kChineseSecond);
    std::string latin = "The ";
    latin.append(random.Pick(kLatinFirst)).append(" ").append(random.Pick(kLatinSecond));
    if (kind <= 50) {
        return chinese;
    }
    if (kind <= 85) {
        return latin;
    }
    return chinese + " " + latin;
}

// A title not given before: a repeated one becomes a sequel ("流浪地球2", "The Lost River 3"), numbered
// on from the last sequel of its title. (A base title never ends in a digit, so a sequel's title is
// never another base title.)
std::string UniqueTitle(SplitMix64& random, std::unordered_map<std::string, int>& sequels) {
    const std::string base = BaseTitle(random);
    // sequels counts how often each base has come: the first keeps the bare base, and the third
    // "The Lost River" becomes "The Lost River 3".
    const int sequel = ++sequels[base];
    if (sequel == 1) {
        return base;
    }
    // Every Latin and mixed base ends in a lowercase letter and gets a space before the number; a
    // Chinese-only base ends in a multibyte character and gets none.
    const bool latinEnd = base.back() >= 'a' && base.back() <= 'z';
    return base + (latinEnd ? " " : "") + std::to_string(sequel);
}

std::string Cast(SplitMix64& random) {
    std::string cast;
    const uint64_t people = random.Between(2, 4);
    for (uint64_t i = 0; i < people; ++i) {
        if (i > 0) {
            cast += " / ";
        }
        cast.append(random.Pick(kSurnames)).append(random.Pick(kGivenNames));
    }
    return cast;
}

// The episode links of one player for a title.
std::vector<std::string> Links(std::string_view prefix, const std::string& title, bool series,
                               SplitMix64& random) {
    std::vector<std::string> links;
    if (series) {
        const uint64_t episodes = random.Between(4, 30);
        for (uint64_t n = 1; n <= episodes; ++n) {
            char number[16];
            // %02u pads to two digits, so episode 3 is named "… 第03集.rmvb".
            std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(n));
            const std::string name = title + " 第" + number + "集.rmvb";
            links.push_back(Link(prefix, 150, 450, random, name));
        }
        return links;
    }
    const std::string extension(random.Pick(kFilmExtensions));
    // Chance(25) decides a two-part film, CD1 and CD2, each 350 to 1400 MiB; otherwise the film is
    // one file.
    if (random.Chance(25)) {
        for (int part = 1; part <= 2; ++part) {
            const std::string name = title + " CD" + std::to_string(part) + extension;
            links.push_back(Link(prefix, 350, 1400, random, name));
        }
    } else {
        // Films up to 4.4 GiB, so a good share lies above the 2 GiB that a 32-bit size can hold.
        links.push_back(Link(prefix, 700, 4500, random, title + " 高清版" + extension));
    }
    if (random.Chance(20)) {
        links.push_back(Link(prefix, 3, 30, random, title + " 预告片.mp4"));
    }
    return links;
}

}  // namespace

void GenerateCatalogue(size_t titles, uint64_t seed, const EntrySink& add) {
    SplitMix64 random(seed);
    std::unordered_map<std::string, int> sequels;
    for (size_t i = 0; i < titles; ++i) {
        CatalogueEntry entry;
        // Codes follow the order of generation (the first title is 1001, the tenth 1010), so they
        // are unique and positive as the reader demands.
        entry.code = static_cast<int64_t>(1001 + i);
        entry.title = UniqueTitle(random, sequels);
        entry.year = std::to_string(random.Between(1980, 2013));
        entry.cast = Cast(random);
        // series is drawn once per title, so both players get the same kind of links, though their
        // separate draws give them different counts and hashes.
        const bool series = random.Chance(35);
        // Any value is either at most 75 or above 40, so every title gets at least one player. Up
        // to 40 gives qvod only, 41 to 75 gives both, and above 75 gives bdhd only.
        const uint64_t players = random.Between(1, 100);
        if (players <= 75) {
            entry.qvod = Links("qvod://", entry.title, series, random);
        }
        if (players > 40) {
            entry.bdhd = Links("bdhd://", entry.title, series, random);
        }
        add(entry);
    }
}

std::vector<CatalogueEntry> GenerateCatalogue(size_t titles, uint64_t seed) {
    std::vector<CatalogueEntry> entries;
    entries.reserve(titles);
    GenerateCatalogue(titles, seed, [&entries](const CatalogueEntry& entry) { entries.push_back(entry); });
    return entries;
}

}  // namespace searchd
