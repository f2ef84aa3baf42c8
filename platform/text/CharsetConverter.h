// Re-encodes byte texts between character sets on iconv, under the names Windows gives them.
//
// "gb2312" (and "gbk", "cp936", "936") is Windows code page 936, that is GBK, a superset of GB2312.
// Names are compared without letter case. Conversion goes through Unicode scalar values: an input
// byte sequence that is not valid in the source charset becomes U+FFFD, and a character the target
// charset cannot represent becomes "?" (as the Windows conversion writes it), so every input
// converts and none fails half-way.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

class CharsetConverter {
  public:
    // Fails (returns nothing) when iconv knows neither name.
    static std::optional<CharsetConverter> Create(std::string_view from, std::string_view to);

    std::string Convert(std::string_view bytes) const;

    CharsetConverter(CharsetConverter&&) noexcept;
    CharsetConverter& operator=(CharsetConverter&&) noexcept;
    ~CharsetConverter();

  private:
    struct Codecs;
    explicit CharsetConverter(std::unique_ptr<Codecs> codecs);

    std::unique_ptr<Codecs> codecs_;
};

// The iconv name for a Windows charset name ("gb2312" -> "GBK"); other names pass unchanged.
std::string IconvCharsetName(std::string_view windowsName);

// Lower-cases ASCII letters; other bytes stay.
std::string AsciiLower(std::string_view text);

// Converts a text between two charsets as the program's text routines do: the text is taken up to
// its first zero byte, names equal without regard to letter case mean no conversion, an unknown
// charset gives an empty text, and the result again stops at a zero byte.
std::string ConvertCharset(std::string_view text, std::string_view from, std::string_view to);

}  // namespace platform::text
