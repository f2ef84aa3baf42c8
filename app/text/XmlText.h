// XML text: escaping a value put into an element (a service request, a seed file), and decoding the
// references in a text cut out of a reply.
#pragma once

#include <string>
#include <string_view>

namespace app::text {

// The text with "&", "<" and ">" written as references, so it stays text inside an element.
std::string XmlEscape(std::string_view text);

// The text with the five predefined entities and decimal and hexadecimal character references
// decoded. A reference to a character XML does not allow becomes U+FFFD; anything else that is
// not a complete reference stays as it stands.
std::string DecodeXmlReferences(std::string_view text);

}  // namespace app::text
