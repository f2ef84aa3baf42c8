/*
 * Builds the suggestion script in two parts: Arguments escapes the keyword and the suggestions as
 * quoted strings while they are still UTF-8, then converts the whole text to GBK once. Script puts
 * the caller's function name in front of those bytes.
 */
#include "searchd/SuggestReply.h"

#include <cstdio>

#include "platform/text/CharsetConverter.h"

namespace searchd {
namespace {

bool IsIdentifier(std::string_view name) {
    // Accepts 1 to 64 ASCII letters, digits, "_" or "$" that do not start with a digit: "cb_1"
    // passes, while "1cb" and "a.b" do not.
    if (name.empty() || name.size() > 64 || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '_' || c == '$';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace

std::string SuggestReply::Arguments(std::string_view keyword, const std::vector<std::string>& suggestions) {
    std::string arguments = "({q:" + Quoted(keyword) + ",p:false,s:[";
    for (size_t i = 0; i < suggestions.size(); ++i) {
        if (i > 0) {
            arguments += ',';
        }
        arguments += Quoted(suggestions[i]);
    }
    arguments += "]});";
    return platform::text::CharsetConverter::Create("utf-8", "gbk")->Convert(arguments);
}

std::string SuggestReply::Script(std::string_view callback, std::string_view arguments) {
    return std::string(IsIdentifier(callback) ? callback : "a").append(arguments);
}

}  // namespace searchd
