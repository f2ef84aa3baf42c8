// The header lines of a reply as the transport receives them, one by one, kept as one text of
// lines ending in CR LF without the status line. A status line starts the headers afresh, so that
// after a "100 Continue" or a redirect the text holds the final reply's headers alone.
//
// The text is bounded: a service sending header after header could otherwise fill the program's
// memory while the body, which has a bound of its own, has not even begun.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::net {

class ReplyHeaders {
  public:
    static constexpr std::size_t kMaxBytes = 1u << 20;

    // Takes one received line, its line end included or not; an empty line adds nothing. False,
    // keeping nothing of the line, when the text would pass kMaxBytes: the reply is to be given up.
    bool Add(std::string_view line);
    void Clear() { text_.clear(); }

    // Every header line, each ending in CR LF.
    const std::string& Text() const { return text_; }
    // The value of the first header of that name (letter case ignored), without the blanks after
    // the colon; empty when there is none.
    std::string Value(std::string_view name) const;

  private:
    std::string text_;
};

}  // namespace platform::net
