// The web pages the service shows in the program's browser pane and in the browser: the start page,
// the online-play page, and the maker's home and micro-blog pages. All are UTF-8 HTML.
#pragma once

#include <string>
#include <string_view>

namespace searchd {

inline constexpr std::string_view kStartPagePath = "//Software/Search/1.html";
inline constexpr std::string_view kOnlinePlayPath = "/qvod/index.php";
inline constexpr std::string_view kHomePagePath = "/";
inline constexpr std::string_view kMicroblogPath = "/microblog.html";

class Pages {
  public:
    static std::string StartPage();
    // size and hash as the address gives them; the name as its GBK bytes (the program encodes the
    // file name over GBK).
    static std::string OnlinePlayPage(std::string_view size, std::string_view hash, std::string_view gbkName);
    static std::string HomePage();
    static std::string MicroblogPage();
};

}  // namespace searchd
