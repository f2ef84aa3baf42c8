// Draws the pictures of the toolkit (caption buttons, progress thumb) and of the application (play
// icon, magnifier) and writes each set where its owner embeds it: the PNG files and the source file
// of byte constants (toolkit/art/ToolkitArt.cpp, resources/EmbeddedPictures.cpp). Each picture is
// drawn once in its own pixels and a second time at twice the density for dense screens, from the
// same drawing ("...@2x.png"). The program's icon, which rsvg-convert renders at each size from its
// SVG into resources/icons/, is embedded as it is (resources/AppIcon.cpp).
// Usage: make_art <source root> <icon size>...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Graphics.h"

namespace {

namespace gfx = platform::gfx;

constexpr uint32_t kWhite = 0xFFFFFFFFu;

gfx::Pen PenOf(uint32_t argb, float width) {
    return {argb, width};
}

// Rounded rectangle path with corner diameter d, inside (x, y, w, h).
gfx::Path RoundRect(float x, float y, float w, float h, float d) {
    gfx::Path p(gfx::FillMode::Winding);
    const float r = x + w - 1;
    const float b = y + h - 1;
    p.AddArc({r - d, y, d, d}, 270, 90);
    p.AddArc({r - d, b - d, d, d}, 0, 90);
    p.AddArc({x, b - d, d, d}, 90, 90);
    p.AddArc({x, y, d, d}, 180, 90);
    p.AddLine({x + d / 2, y}, {r - d / 2, y});
    return p;
}

gfx::Surface PlayIcon(int scale) {
    gfx::Surface s(16, 16, scale);
    gfx::Graphics g(s);
    g.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
    gfx::Path triangle(gfx::FillMode::Winding);
    triangle.AddLine({3, 1.5f}, {14, 8});
    triangle.AddLine({14, 8}, {3, 14.5f});
    triangle.AddLine({3, 14.5f}, {3, 1.5f});
    g.FillPath(gfx::Brush::LinearFromRect({3, 1, 11, 14}, 0xFF5BD16Bu, 0xFF1E8C3Au,
                                          gfx::GradientMode::Vertical, gfx::WrapMode::TileFlipXY),
               triangle);
    g.DrawPath(PenOf(0xFF14662Au, 1), triangle);
    return s;
}

gfx::Surface Magnifier(int scale) {
    gfx::Surface s(16, 16, scale);
    gfx::Graphics g(s);
    g.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
    g.FillEllipse(gfx::Brush::Solid(0x40FFFFFFu), {1.5f, 1.5f, 9, 9});
    g.DrawEllipse(PenOf(0xFF505050u, 2), {1.5f, 1.5f, 9, 9});
    g.DrawLine(PenOf(0xFF404040u, 3), {10, 10}, {14, 14});
    return s;
}

// The glyph of one caption button, centred in a w x 19 picture at x.
void CaptionGlyph(gfx::Graphics& g, int kind, float x, float w, uint32_t colour) {
    const float cx = x + w / 2;
    const float cy = 2 + 19 / 2.0f;
    const gfx::Pen pen = PenOf(colour, 1.5f);
    switch (kind) {
        case 0:  // close
            g.DrawLine(pen, {cx - 4, cy - 4}, {cx + 4, cy + 4});
            g.DrawLine(pen, {cx + 4, cy - 4}, {cx - 4, cy + 4});
            break;
        case 1:  // maximise
            g.DrawRectangle(PenOf(colour, 1), {cx - 5, cy - 4, 10, 8});
            g.DrawLine(PenOf(colour, 1), {cx - 5, cy - 3}, {cx + 5, cy - 3});
            break;
        case 2:  // restore
            g.DrawRectangle(PenOf(colour, 1), {cx - 2, cy - 5, 7, 6});
            g.FillRectangle(gfx::Brush::Solid(0x00000000u), {cx - 5, cy - 2, 7, 6});
            g.DrawRectangle(PenOf(colour, 1), {cx - 5, cy - 2, 7, 6});
            break;
        case 3:  // minimise
            g.DrawLine(PenOf(colour, 2), {cx - 5, cy + 3}, {cx + 5, cy + 3});
            break;
        case 4: {  // menu: a small down-pointing triangle under a bar
            g.DrawLine(PenOf(colour, 1), {cx - 5, cy - 4}, {cx + 5, cy - 4});
            gfx::Path arrow(gfx::FillMode::Winding);
            arrow.AddLine({cx - 4, cy - 1}, {cx + 4, cy - 1});
            arrow.AddLine({cx + 4, cy - 1}, {cx, cy + 4});
            arrow.AddLine({cx, cy + 4}, {cx - 4, cy - 1});
            g.FillPath(gfx::Brush::Solid(colour), arrow);
            break;
        }
        default: {  // skin: a shirt outline
            gfx::Path shirt(gfx::FillMode::Winding);
            shirt.AddLine({cx - 2, cy - 5}, {cx - 6, cy - 3});
            shirt.AddLine({cx - 6, cy - 3}, {cx - 4, cy});
            shirt.AddLine({cx - 4, cy}, {cx - 3, cy - 1});
            shirt.AddLine({cx - 3, cy - 1}, {cx - 3, cy + 5});
            shirt.AddLine({cx - 3, cy + 5}, {cx + 3, cy + 5});
            shirt.AddLine({cx + 3, cy + 5}, {cx + 3, cy - 1});
            shirt.AddLine({cx + 3, cy - 1}, {cx + 4, cy});
            shirt.AddLine({cx + 4, cy}, {cx + 6, cy - 3});
            shirt.AddLine({cx + 6, cy - 3}, {cx + 2, cy - 5});
            shirt.AddArc({cx - 2, cy - 7, 4, 4}, 0, 180);
            g.DrawPath(PenOf(colour, 1), shirt);
            break;
        }
    }
}

// Caption buttons: the places of the layout table, pictures on rows 2..20.
gfx::Surface CaptionStrip(int scale) {
    struct Button {
        int kind;
        float width;
        float normal;
    };
    const Button buttons[] = {{0, 39, 0},   {1, 28, 120}, {2, 28, 207},
                              {3, 28, 294}, {4, 28, 381}, {5, 28, 468}};
    gfx::Surface s(555, 20, scale);
    gfx::Graphics g(s);
    g.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
    for (const Button& b : buttons) {
        const float step = b.kind == 0 ? 40 : 29;
        for (int state = 0; state < 3; ++state) {
            const float x = b.normal + state * step;
            if (state == 1) {
                const uint32_t hover = b.kind == 0 ? 0xE0E04343u : 0x50FFFFFFu;
                g.FillPath(gfx::Brush::Solid(hover), RoundRect(x, 2, b.width, 19, 4));
            } else if (state == 2) {
                const uint32_t pressed = b.kind == 0 ? 0xF0B02828u : 0x50000000u;
                g.FillPath(gfx::Brush::Solid(pressed), RoundRect(x, 2, b.width, 19, 4));
            }
            CaptionGlyph(g, b.kind, x + 0.5f, b.width, 0x60000000u);  // soft shadow
            CaptionGlyph(g, b.kind, x, b.width, kWhite);
        }
    }
    return s;
}

gfx::Surface ThumbStrip(int scale) {
    const uint32_t tops[3] = {0xFFFFFFFFu, 0xFFFFF4E0u, 0xFFE8E8E8u};
    const uint32_t bottoms[3] = {0xFFD0D0D0u, 0xFFFFC870u, 0xFFB0B0B0u};
    gfx::Surface s(42, 21, scale);
    gfx::Graphics g(s);
    g.SetSmoothingMode(gfx::SmoothingMode::AntiAlias);
    for (int state = 0; state < 3; ++state) {
        const float x = state * 14.0f;
        const gfx::Path body = RoundRect(x, 0, 13, 21, 6);
        g.FillPath(gfx::Brush::LinearFromRect({x, 0, 13, 21}, tops[state], bottoms[state],
                                              gfx::GradientMode::Vertical, gfx::WrapMode::TileFlipXY),
                   body);
        g.DrawPath(PenOf(0xFF808080u, 1), body);
        for (float y : {8.0f, 10.0f, 12.0f}) {
            g.DrawLine(PenOf(0x80606060u, 1), {x + 4, y}, {x + 8, y});
        }
    }
    return s;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture to embed: drawn here and written to its file, or read from a file another tool made.
struct Picture {
    std::string function;
    std::string file;  // from the source root
    std::optional<gfx::Surface> surface;
};

// A picture drawn at its own size ("<name>Png", "<folder>/<file>.png"), and again at twice the
// density ("<name>2xPng", "<folder>/<file>@2x.png").
std::vector<Picture> BothDensities(const std::string& name, const std::string& folder,
                                   const std::string& file, gfx::Surface (*draw)(int scale)) {
    std::vector<Picture> both;
    both.push_back({name + "Png", folder + "/" + file + ".png", draw(1)});
    both.push_back({name + "2xPng", folder + "/" + file + "@2x.png", draw(2)});
    return both;
}

// The program's icon at each size, as rsvg-convert rendered it from its SVG ("AppIcon<size>Png").
std::vector<Picture> IconSizes(const std::vector<std::string>& sizes) {
    std::vector<Picture> icons;
    for (const std::string& size : sizes) {
        icons.push_back(
            {"AppIcon" + size + "Png", "resources/icons/searcher-" + size + ".png", std::nullopt});
    }
    return icons;
}

std::vector<Picture> Joined(std::vector<std::vector<Picture>> groups) {
    std::vector<Picture> all;
    for (std::vector<Picture>& group : groups) {
        std::move(group.begin(), group.end(), std::back_inserter(all));
    }
    return all;
}

// The pictures one unit embeds as byte constants in unit.cpp, declared in unit.h (from the source
// root): each with a function of its own, or, when the list has a name, all of them in one function
// of that name.
struct PictureSet {
    std::string unit;
    std::string space;
    std::vector<Picture> pictures;
    std::string list;
};

bool WriteSet(const std::string& root, const PictureSet& set) {
    std::string source =
        "// Generated by tools/art/MakeArt.cpp (target regenerate_art); do not edit.\n"
        "// clang-format off\n"
        "#include \"" +
        set.unit + ".h\"\n\nnamespace " + set.space + " {\n\nnamespace {\n\n";
    std::string functions;
    std::string list = "const std::span<const uint8_t> k" + set.list + "[] = {";
    for (const Picture& p : set.pictures) {
        const std::string path = root + "/" + p.file;
        if (p.surface && !p.surface->WritePng(path)) {
            std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
            return false;
        }
        const std::vector<uint8_t> bytes = ReadAll(path);
        if (bytes.empty()) {
            std::fprintf(stderr, "make_art: cannot read %s\n", path.c_str());
            return false;
        }
        source += "const uint8_t k" + p.function + "[] = {";
        for (size_t i = 0; i < bytes.size(); ++i) {
            source += (i % 16 == 0 ? "\n    " : " ") + std::to_string(bytes[i]) + ",";
        }
        source += "\n};\n\n";
        if (set.list.empty()) {
            functions += "std::span<const uint8_t> " + p.function + "() { return k" + p.function + "; }\n";
        }
        list += "k" + p.function + ", ";
    }
    if (!set.list.empty()) {
        source += list + "};\n\n";
        functions +=
            "std::span<const std::span<const uint8_t>> " + set.list + "() { return k" + set.list + "; }\n";
    }
    source += "}  // namespace\n\n" + functions + "\n}  // namespace " + set.space + "\n";
    std::ofstream out(root + "/" + set.unit + ".cpp", std::ios::binary);
    out << source;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_art <source root> <icon size>...\n");
        return 2;
    }
    const std::vector<std::string> iconSizes(argv + 2, argv + argc);
    const PictureSet sets[] = {
        {"toolkit/art/ToolkitArt", "toolkit",
         Joined({BothDensities("CaptionButtonStrip", "toolkit/art", "caption_buttons", CaptionStrip),
                 BothDensities("ProgressThumbStrip", "toolkit/art", "progress_thumb", ThumbStrip)})},
        {"resources/EmbeddedPictures", "resources",
         Joined({BothDensities("PlayIcon", "resources/art", "play", PlayIcon),
                 BothDensities("Magnifier", "resources/art", "magnifier", Magnifier)})},
        {"resources/AppIcon", "resources", IconSizes(iconSizes), "AppIconPngs"}};
    for (const PictureSet& set : sets) {
        if (!WriteSet(argv[1], set)) {
            return 1;
        }
    }
    return 0;
}
