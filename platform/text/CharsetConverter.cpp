/*
 * Converts byte texts between two charsets through iconv in two passes: one descriptor decodes the
 * source charset into UTF-32LE scalar values, a second encodes those into the target. Create maps
 * the names, opens both descriptors in a Codecs it owns and encodes "?" once for the target.
 * Convert resets each descriptor before its pass and after every error, so no shift state carries
 * between calls or past a skipped unit. ConvertCharset makes one converter per call and cuts at a
 * zero byte on both ends.
 */
#include "platform/text/CharsetConverter.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace platform::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// With no zero byte, find gives npos and substr keeps the whole text.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// One iconv descriptor, closed with its owner.
class Iconv {
  public:
    // iconv_open yields (iconv_t)-1 on failure, which Valid tests and the destructor skips.
    Iconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv() {
        if (Valid()) {
            iconv_close(cd_);
        }
    }
    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Null arguments return the descriptor to its initial shift state without writing anything.
    void Reset() const { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much of [in, in+inLeft) as possible into out, appending; returns errno or 0.
    int Run(const char*& in, size_t& inLeft, std::string& out) const {
        std::array<char, 4096> buffer;
        for (;;) {
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            char* src = const_cast<char*>(in);
            size_t result = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
            // E2BIG only means the buffer filled: its bytes are kept and the loop runs again,
            // while EILSEQ or EINVAL return with in left at the failing unit.
            int error = result == static_cast<size_t>(-1) ? errno : 0;
            in = src;
            out.append(buffer.data(), buffer.size() - dstLeft);
            if (error != E2BIG) {
                return error;
            }
        }
    }

  private:
    iconv_t cd_;
};

}  // namespace

struct CharsetConverter::Codecs {
    Codecs(const std::string& from, const std::string& to)
        : decode("UTF-32LE", from), encode(to, "UTF-32LE") {}
    Iconv decode;
    Iconv encode;
    std::string question;  // "?" in the target charset
};

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string IconvCharsetName(std::string_view windowsName) {
    std::string name = AsciiLower(windowsName);
    if (name == "gb2312" || name == "gbk" || name == "cp936" || name == "936" || name == "x-gbk") {
        return "GBK";
    }
    if (name == "utf8") {
        return "UTF-8";
    }
    return name;
}

std::optional<CharsetConverter> CharsetConverter::Create(std::string_view from, std::string_view to) {
    auto codecs = std::make_unique<Codecs>(IconvCharsetName(from), IconvCharsetName(to));
    if (!codecs->decode.Valid() || !codecs->encode.Valid()) {
        return std::nullopt;
    }
    const char32_t question = U'?';
    const char* in = reinterpret_cast<const char*>(&question);
    size_t inLeft = sizeof question;
    codecs->encode.Run(in, inLeft, codecs->question);
    codecs->encode.Reset();
    return CharsetConverter(std::move(codecs));
}

CharsetConverter::CharsetConverter(std::unique_ptr<Codecs> codecs) : codecs_(std::move(codecs)) {}
CharsetConverter::CharsetConverter(CharsetConverter&&) noexcept = default;
CharsetConverter& CharsetConverter::operator=(CharsetConverter&&) noexcept = default;
CharsetConverter::~CharsetConverter() = default;

std::string CharsetConverter::Convert(std::string_view bytes) const {
    // Decode into scalar values; an invalid or truncated sequence costs one byte and one U+FFFD.
    std::string scalars;
    const char* in = bytes.data();
    size_t inLeft = bytes.size();
    codecs_->decode.Reset();
    while (inLeft > 0) {
        if (codecs_->decode.Run(in, inLeft, scalars) == 0) {
            break;
        }
        // Example: UTF-8 "A\xFFB" decodes "A", stops at 0xFF with EILSEQ, gains one U+FFFD, skips
        // that byte and decodes "B", giving three scalars.
        scalars.append(reinterpret_cast<const char*>(&kReplacement), sizeof kReplacement);
        ++in;
        --inLeft;
        codecs_->decode.Reset();
    }

    // Encode; a character the target lacks becomes "?".
    std::string out;
    in = scalars.data();
    inLeft = scalars.size();
    codecs_->encode.Reset();
    while (inLeft > 0) {
        if (codecs_->encode.Run(in, inLeft, out) == 0) {
            break;
        }
        out += codecs_->question;
        in += sizeof(char32_t);
        inLeft -= sizeof(char32_t);
        codecs_->encode.Reset();
    }
    const char* flush = nullptr;
    size_t none = 0;
    // A null input asks iconv to write the bytes that return a stateful target to its initial
    // state.
    codecs_->encode.Run(flush, none, out);
    return out;
}

std::string ConvertCharset(std::string_view text, std::string_view from, std::string_view to) {
    text = UpToZero(text);
    // The raw names are compared, so "gbk" to "cp936" still runs through iconv, though both map to
    // GBK.
    if (AsciiLower(from) == AsciiLower(to)) {
        return std::string(text);
    }
    auto converter = CharsetConverter::Create(from, to);
    // A target such as UTF-16LE holds zero bytes: "A" becomes "A\0" and is cut back to "A".
    return converter ? std::string(UpToZero(converter->Convert(text))) : std::string();
}

}  // namespace platform::text
