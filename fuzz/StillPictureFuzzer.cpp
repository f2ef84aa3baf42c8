// Still pictures (PNG, JPEG, BMP, ICO) through gdk-pixbuf, the loader chosen by the signature. GIF
// pictures are left to their own target.
#include "fuzz/PictureProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (size < 4 || !std::equal(bytes.begin(), bytes.begin() + 4, "GIF8")) {
        fuzz::DecodeAndCheckPicture(bytes);
    }
    return 0;
}
