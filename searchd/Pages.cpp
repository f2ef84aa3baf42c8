/*
 * Builds the service's HTML pages as strings. Page wraps an already escaped title and body in one
 * shared document with inline styles. Each public method supplies fixed content or, for the
 * online-play page, values from the request that are escaped before insertion.
 */
#include "searchd/Pages.h"

#include <charconv>
#include <cstdio>

#include "platform/text/CharsetConverter.h"
#include "platform/text/Unicode.h"
#include "searchd/MarkupEscape.h"

namespace searchd {
namespace {

std::string EscapeHtml(std::string_view text) {
    return EscapeMarkup(text, Quotes::kEscaped);
}

// Inserts title and body unchanged, so callers must escape anything taken from a request first.
std::string Page(std::string_view title, std::string_view body) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>";
    page.append(title).append("</title>\n<style>body{font-family:sans-serif;margin:2em;color:#333}");
    page.append("h1{font-size:1.4em;color:#1c5fa8}td{padding:2px 12px 2px 0}</style></head>\n<body>\n");
    page.append(body).append("\n</body></html>\n");
    return page;
}

// "734003200 字节（700.0 MB）" for a decimal size; the text itself when it is not one.
std::string SizeText(std::string_view size) {
    uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), bytes);
    // Anything that is not wholly decimal digits, or is too large for 64 bits, is shown as escaped
    // text.
    if (size.empty() || error != std::errc() || end != size.data() + size.size()) {
        return EscapeHtml(size);
    }
    char mebibytes[32];
    // Divides by 1048576, so 734003200 bytes gives 700.0; the input is digits only and needs no
    // escaping.
    std::snprintf(mebibytes, sizeof mebibytes, "%.1f MB", static_cast<double>(bytes) / 1048576.0);
    return std::string(size) + " 字节（" + mebibytes + "）";
}

}  // namespace

std::string Pages::StartPage() {
    return Page("霁桐影视资源搜索器",
                "<h1>霁桐影视资源搜索器 Beta2</h1>\n"
                "<p>在上方的输入框里输入片名或片名中的几个字，选择“快播资源”或“百度影音资源”，"
                "然后按回车或点击“搜索”。</p>\n"
                "<ol><li>搜索结果列在左边，点击一部影片即可列出它的各集。</li>\n"
                "<li>在一集上点击右键，可以播放、复制链接或另存为种子文件。</li>\n"
                "<li>输入时下方会出现关键词提示，用向下键选择，回车即可搜索。</li></ol>\n"
                "<p>输入的关键词越多，获得的内容越准确。</p>");
}

std::string Pages::OnlinePlayPage(std::string_view size, std::string_view hash, std::string_view gbkName) {
    // The name is converted from GBK before escaping, so the page holds it as UTF-8.
    const std::string name = platform::text::ConvertCharset(gbkName, "gbk", "utf-8");
    // The address may hold any bytes; the page is UTF-8.
    const std::string sizeText = platform::text::ValidUtf8(size);
    const std::string hashText = platform::text::ValidUtf8(hash);
    std::string body = "<h1>在线播放</h1>\n<table>\n";
    body += "<tr><td>文件名</td><td id=\"name\">" + EscapeHtml(name) + "</td></tr>\n";
    body += "<tr><td>大小</td><td id=\"size\">" + SizeText(sizeText) + "</td></tr>\n";
    body += "<tr><td>哈希</td><td id=\"hash\">" + EscapeHtml(hashText) + "</td></tr>\n</table>\n";
    body += "<p>播放需要安装快播播放器。</p>";
    // The name is escaped again for the title, since Page inserts the title raw.
    return Page("在线播放 - " + EscapeHtml(name), body);
}

std::string Pages::HomePage() {
    return Page("霁桐软件",
                "<h1>霁桐软件</h1>\n<p>霁桐影视资源搜索器：输入关键词，搜索可以用快播和百度影音观看的"
                "电影和电视剧。</p>\n<p><a href=\"/Software/Search/1.html\">使用说明</a> · "
                "<a href=\"/microblog.html\">作者微博</a></p>");
}

std::string Pages::MicroblogPage() {
    return Page("霁桐的微博", "<h1>霁桐的微博</h1>\n<p>新版本发布和资源更新的消息都会在这里告诉大家。</p>");
}

}  // namespace searchd
