#include "app/domain/SuggestionReply.h"

#include <optional>

#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"

namespace app::domain {
namespace {

constexpr std::string_view kArrayStart = "s:[";

// Reads the script text from left to right. Every read stays inside the text.
class ScriptReader {
  public:
    explicit ScriptReader(std::string_view text) : text_(text) {}

    // Moves past the first "s:[" that stands outside string literals, at the start of a member.
    bool SkipToArray() {
        while (pos_ < text_.size()) {
            if (text_[pos_] == '"') {
                if (!ReadString()) {
                    return false;
                }
                continue;
            }
            if (text_.substr(pos_).starts_with(kArrayStart) && AtMemberStart()) {
                pos_ += kArrayStart.size();
                return true;
            }
            ++pos_;
        }
        return false;
    }

    // The strings up to the array's closing bracket; nothing when the array is malformed.
    std::optional<std::vector<std::string>> ReadArray() {
        std::vector<std::string> items;
        SkipBlanks();
        while (!Take(']')) {
            std::optional<std::string> item = ReadString();
            if (!item) {
                return std::nullopt;
            }
            items.push_back(std::move(*item));
            SkipBlanks();
            if (Take(',')) {
                SkipBlanks();
            } else if (!Peek(']')) {
                return std::nullopt;
            }
        }
        return items;
    }

  private:
    bool AtMemberStart() const {
        if (pos_ == 0) {
            return true;
        }
        const char before = text_[pos_ - 1];
        return before == '{' || before == ',' || IsBlank(before);
    }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
    }

    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    bool Take(char c) {
        if (!Peek(c)) {
            return false;
        }
        ++pos_;
        return true;
    }

    // A double-quoted string literal at the current position, decoded, without the control
    // characters and direction overrides it holds, raw or escaped.
    std::optional<std::string> ReadString() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string out;
        std::u16string units;  // a run of \u escapes, decoded together so surrogate pairs join
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '\\' && Peek('u') && ReadUnit(units)) {
                continue;
            }
            out += platform::text::Utf16ToUtf8(units);
            units.clear();
            if (c == '"') {
                return platform::text::WithoutControlsOrOverrides(out);
            }
            if (c == '\\' && pos_ < text_.size()) {
                AppendEscaped(out, text_[pos_++]);
            } else {
                out += c;
            }
        }
        return std::nullopt;
    }

    // Reads "uXXXX" after a backslash; leaves the position alone when the digits are not there.
    bool ReadUnit(std::u16string& units) {
        if (pos_ + 5 > text_.size()) {
            return false;
        }
        char16_t unit = 0;
        for (char digit : text_.substr(pos_ + 1, 4)) {
            const int value = HexValue(digit);
            if (value < 0) {
                return false;
            }
            unit = static_cast<char16_t>(unit * 16 + value);
        }
        pos_ += 5;
        units += unit;
        return true;
    }

    static int HexValue(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }

    // An escaped character: the control escapes stand for characters that are dropped, every
    // other character stands for itself.
    static void AppendEscaped(std::string& out, char c) {
        static constexpr std::string_view kControlEscapes = "bfnrtv0";
        if (kControlEscapes.find(c) == std::string_view::npos) {
            out += c;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> ParseSuggestionReply(std::string_view gbkReply) {
    const std::string text = platform::text::ConvertCharset(gbkReply, "gb2312", "utf-8");
    ScriptReader reader(text);
    if (!reader.SkipToArray()) {
        return {};
    }
    return reader.ReadArray().value_or(std::vector<std::string>{});
}

}  // namespace app::domain
