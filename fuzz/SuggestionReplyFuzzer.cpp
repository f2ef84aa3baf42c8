// The suggestion service's reply. Input: one byte saying what the rest is: a reply as it comes from
// the network, or a callback name, a keyword and suggestions (separated by 0x1E; the suggestions by
// 0x1F) that the companion service writes into its reply. Suggestions are always valid UTF-8 without
// control characters; the service's reply is read back as the service meant it: every suggestion,
// in order, less its control characters and with "?" for a character GBK lacks.
#include <string>

#include "app/domain/SuggestionReply.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"
#include "searchd/SuggestReply.h"

namespace {

void CheckAnyReply(std::string_view reply) {
    for (const std::string& suggestion : app::domain::ParseSuggestionReply(reply)) {
        FUZZ_CHECK(fuzz::IsValidUtf8(suggestion));
        FUZZ_CHECK(!fuzz::HasControl(suggestion));
    }
}

std::vector<std::string> Suggestions(std::string_view list) {
    std::vector<std::string> suggestions;
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find('\x1F', start);
        end = end == std::string_view::npos ? list.size() : end;
        // The service's titles are valid UTF-8, as its keyword is once the route has cleaned it.
        suggestions.push_back(platform::text::ValidUtf8(list.substr(start, end - start)));
        start = end + 1;
    }
    return suggestions;
}

// What the program should read for a suggestion the service sends.
std::string AsRead(std::string_view suggestion) {
    const std::string gbk = platform::text::ConvertCharset(fuzz::WithoutControls(suggestion), "utf-8", "gbk");
    return platform::text::ConvertCharset(gbk, "gbk", "utf-8");
}

void CheckServiceReply(const std::vector<std::string_view>& parts) {
    const std::vector<std::string> sent = Suggestions(parts[2]);
    const std::string keyword = platform::text::ValidUtf8(parts[1]);
    const std::vector<std::string> read = app::domain::ParseSuggestionReply(
        searchd::SuggestReply::Script(parts[0], searchd::SuggestReply::Arguments(keyword, sent)));
    FUZZ_CHECK(read.size() == sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        FUZZ_CHECK(read[i] == AsRead(sent[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    if (data[0] & 1) {
        CheckServiceReply(fuzz::SplitInput(data + 1, size - 1, 3));
    } else {
        CheckAnyReply(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    return 0;
}
