// The toolkit's string format object: a holder for one string format, set step by step.
//
// Until InitGenericTypographic the object holds no format and every setter fails (returns 0).
// A setter also fails for a value outside its range and leaves the format as it was.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/StringFormat.h"

namespace toolkit {

class StringFormatObject {
  public:
    void Release() { format_.reset(); }
    void InitGenericTypographic() { format_ = platform::gfx::StringFormat::GenericTypographic(); }

    // Alignment 0 near, 1 centre, 2 far.
    int SetAlign(int align);
    // Trimming 0 none, 1 character, 2 word, 3 ellipsis character, 4 ellipsis word, 5 ellipsis path.
    int SetTrimming(int trimming);
    // Hotkey prefix 0 none, 1 show, 2 hide.
    int SetHotkeyPrefix(int prefix);
    int SetFlags(int32_t flags);
    // The current alignment; 0 (near) without a format.
    int GetAlign() const;
    // The format, or nothing before InitGenericTypographic.
    const platform::gfx::StringFormat* GetHandle() const { return format_ ? &*format_ : nullptr; }

  private:
    std::optional<platform::gfx::StringFormat> format_;
};

}  // namespace toolkit
