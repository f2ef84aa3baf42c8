/*
 * Each setter fails when there is no format or the value is outside its enumeration's range, and
 * writes the field only after both checks pass.
 */
#include "toolkit/core/StringFormatObject.h"

namespace toolkit {

namespace gfx = platform::gfx;

int StringFormatObject::SetAlign(int align) {
    if (!format_ || align < 0 || align > 2) {
        return 0;
    }
    format_->align = static_cast<gfx::StringAlignment>(align);
    return 1;
}

int StringFormatObject::SetTrimming(int trimming) {
    if (!format_ || trimming < 0 || trimming > 5) {
        return 0;
    }
    format_->trimming = static_cast<gfx::StringTrimming>(trimming);
    return 1;
}

int StringFormatObject::SetHotkeyPrefix(int prefix) {
    if (!format_ || prefix < 0 || prefix > 2) {
        return 0;
    }
    format_->prefix = static_cast<gfx::HotkeyPrefix>(prefix);
    return 1;
}

int StringFormatObject::SetFlags(int32_t flags) {
    if (!format_) {
        return 0;
    }
    // Flags are stored as given, with no range check.
    format_->flags = flags;
    return 1;
}

int StringFormatObject::GetAlign() const {
    return format_ ? static_cast<int>(format_->align) : 0;
}

}  // namespace toolkit
