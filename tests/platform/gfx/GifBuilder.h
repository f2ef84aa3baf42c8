// Builds small GIF files in memory for tests: a four-colour global palette and frames with their
// delay, disposal and transparent index. The picture data is LZW-coded without compression (a clear
// code before every two pixels), which every decoder reads.
#pragma once

#include <cstdint>
#include <vector>

namespace testgif {

struct Frame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> indices;  // width * height palette indices 0..3
    int delay = 0;                 // hundredths of a second
    int disposal = 0;              // 0..3
    int transparent = -1;
};

class Builder {
  public:
    Builder(int width, int height, const uint32_t (&palette)[4]) : width_(width), height_(height) {
        for (int i = 0; i < 4; ++i) {
            palette_[i] = palette[i];
        }
    }

    std::vector<uint8_t> Build(const std::vector<Frame>& frames) const {
        std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
        Word(out, width_);
        Word(out, height_);
        out.insert(out.end(), {0x81, 0, 0});  // global table of 4 entries
        for (uint32_t c : palette_) {
            out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
        }
        for (const Frame& f : frames) {
            const uint8_t packed = uint8_t((f.disposal & 7) << 2 | (f.transparent >= 0 ? 1 : 0));
            out.insert(out.end(), {0x21, 0xF9, 4, packed});
            Word(out, f.delay);
            out.insert(out.end(), {uint8_t(f.transparent >= 0 ? f.transparent : 0), 0});
            out.push_back(0x2C);
            Word(out, f.left);
            Word(out, f.top);
            Word(out, f.width);
            Word(out, f.height);
            out.push_back(0);
            out.push_back(2);  // minimum code size
            Blocks(out, Lzw(f.indices));
        }
        out.push_back(0x3B);
        return out;
    }

  private:
    static void Word(std::vector<uint8_t>& out, int v) {
        out.push_back(uint8_t(v & 0xFF));
        out.push_back(uint8_t((v >> 8) & 0xFF));
    }

    static std::vector<uint8_t> Lzw(const std::vector<uint8_t>& indices) {
        std::vector<uint8_t> bytes;
        uint32_t buffer = 0;
        int bits = 0;
        auto emit = [&](uint32_t code) {
            buffer |= code << bits;
            bits += 3;
            while (bits >= 8) {
                bytes.push_back(uint8_t(buffer & 0xFF));
                buffer >>= 8;
                bits -= 8;
            }
        };
        for (size_t i = 0; i < indices.size(); ++i) {
            if (i % 2 == 0) {
                emit(4);  // clear
            }
            emit(indices[i] & 3);
        }
        emit(5);  // end of information
        if (bits > 0) {
            bytes.push_back(uint8_t(buffer & 0xFF));
        }
        return bytes;
    }

    static void Blocks(std::vector<uint8_t>& out, const std::vector<uint8_t>& data) {
        for (size_t i = 0; i < data.size(); i += 255) {
            const size_t n = std::min<size_t>(255, data.size() - i);
            out.push_back(uint8_t(n));
            out.insert(out.end(), data.begin() + long(i), data.begin() + long(i + n));
        }
        out.push_back(0);
    }

    int width_, height_;
    uint32_t palette_[4];
};

}  // namespace testgif
