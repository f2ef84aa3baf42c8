// GIF pictures through giflib: every frame composed onto the canvas. Other bytes are left to the
// still-picture target.
#include "fuzz/PictureProperties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (size >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "GIF8")) {
        fuzz::DecodeAndCheckPicture(bytes);
    }
    return 0;
}
