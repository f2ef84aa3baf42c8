// The two players whose links the program lists and acts on, and what belongs to each: the link
// prefix, the source tag kept in the film list, and the seed file's extension and folder.
#pragma once

#include <string_view>

namespace app::domain {

enum class Player { kQvod, kBaidu };

// "qvod://" or "bdhd://".
std::string_view LinkPrefix(Player player);
// "qvod" or "baidu".
std::string_view SourceTag(Player player);
// The player of a film row's source tag: only "qvod" (exactly) is the QVOD player.
Player PlayerForTag(std::string_view tag);
// ".qsed" or ".bsed".
std::string_view SeedExtension(Player player);
// "qsed" or "bdhd": the folder the seed files for playing are written into.
std::string_view SeedFolderName(Player player);

}  // namespace app::domain
