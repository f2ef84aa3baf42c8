// Text made safe for markup. The SOAP replies escape only what XML text needs ("&", "<" and ">"): the
// program cuts a result out between fixed texts and decodes those three alone. The pages also
// escape the quotation marks, so that a value stays text inside an attribute too.
#pragma once

#include <string>
#include <string_view>

namespace searchd {

enum class Quotes { kKept, kEscaped };

std::string EscapeMarkup(std::string_view text, Quotes quotes);

}  // namespace searchd
