#include "platform/kernel/render/stroke_font.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <system_error>

#include "base/regular_file.h"

namespace kernel::impl {

namespace {

constexpr char kFontFile[] = "futural.jhf";

/// One glyph in the file's own units: x to the right, y downwards, around (0, 0).
struct RawGlyph {
    std::vector<std::vector<Vec>> Strokes;
};

/// Glyph records: a 5-character number, a 3-character pair count, then that many character pairs
/// (the first pair being the margins), each coordinate offset from 'R'; " R" lifts the pen. A record
/// may run over several lines.
std::vector<RawGlyph> ParseRecords(std::string_view data) {
    std::vector<RawGlyph> glyphs;
    std::istringstream in{std::string(data)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 8) continue;
        int pairs = 0;
        try {
            pairs = std::stoi(line.substr(5, 3));
        } catch (...) {
            continue;
        }
        if (pairs < 1 || pairs > 1000) continue;
        std::string body = line.substr(8);
        while (body.size() < static_cast<std::size_t>(pairs) * 2 && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            body += line;
        }
        if (body.size() < static_cast<std::size_t>(pairs) * 2) break;
        RawGlyph glyph;
        glyph.Strokes.emplace_back();
        // Centred between its margins.
        const double mid = ((body[0] - 'R') + (body[1] - 'R')) / 2.0;
        for (int i = 1; i < pairs; ++i) {
            const char cx = body[static_cast<std::size_t>(2 * i)],
                       cy = body[static_cast<std::size_t>(2 * i + 1)];
            if (cx == ' ' && cy == 'R') {
                glyph.Strokes.emplace_back();
                continue;
            }
            glyph.Strokes.back().push_back({(cx - 'R') - mid, static_cast<double>(cy - 'R')});
        }
        std::erase_if(glyph.Strokes, [](const auto& s) { return s.empty(); });
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

std::vector<Vec> Ring(Vec centre, double r, int steps) {
    std::vector<Vec> pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * kPi * i / steps;
        pts.push_back(centre + Vec{std::cos(t), std::sin(t)} * r);
    }
    return pts;
}

Glyph Box() {
    return {{{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}}};
}

}  // namespace

std::vector<std::filesystem::path> StrokeFont::SearchPaths() {
    std::vector<std::filesystem::path> paths;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&StrokeFont::SearchPaths), &info) != 0 && info.dli_fname) {
        paths.push_back(std::filesystem::path(info.dli_fname).parent_path() / "hershey-fonts" / kFontFile);
    }
    paths.push_back(std::filesystem::path("/usr/share/hershey-fonts") / kFontFile);
    return paths;
}

StrokeFont::StrokeFont() {
    for (const auto& path : SearchPaths()) {
        std::error_code error;
        const auto data = base::ReadRegularFile(path, error);
        if (!data) continue;
        Build(*data);
        if (loaded_) return;
    }
    Build({});
}

StrokeFont::StrokeFont(std::string_view data) {
    Build(data);
}

void StrokeFont::Build(std::string_view data) {
    std::vector<RawGlyph> raw = ParseRecords(data);
    if (raw.size() > 95) raw.resize(95);  // printable ASCII from the blank on
    loaded_ = raw.size() >= 95;

    // Signs the font lacks, drawn in its own units so they match it.
    RawGlyph degree{{Ring({0, -9}, 3, 12)}};
    RawGlyph plusMinus{{{{0, -12}, {0, 2}}, {{-7, -5}, {7, -5}}, {{-7, 8}, {7, 8}}}};
    RawGlyph micro{
        {{{-5, -5}, {-5, 16}}, {{-5, 4}, {-4, 7}, {-2, 9}, {1, 9}, {3, 7}, {5, 4}}, {{5, -5}, {5, 9}}}};

    // One scale for the whole font, so that the widest and tallest glyphs just fit a cell with a
    // small margin; glyphs keep a common baseline.
    double halfX = 1, minY = 0, maxY = 0;
    auto measure = [&](const RawGlyph& g) {
        for (const auto& s : g.Strokes) {
            for (const Vec& p : s) {
                halfX = std::max(halfX, std::abs(p.X));
                minY = std::min(minY, p.Y);
                maxY = std::max(maxY, p.Y);
            }
        }
    };
    for (const auto& g : raw) measure(g);
    for (const auto* g : {&degree, &plusMinus, &micro}) measure(*g);
    const double spanY = std::max(maxY - minY, 1.0), midY = (maxY + minY) / 2;
    auto toCell = [&](const RawGlyph& g) {
        Glyph out;
        for (const auto& s : g.Strokes) {
            Stroke stroke;
            for (const Vec& p : s)
                stroke.push_back({0.5 + p.X / (2 * halfX) * 0.9, 0.5 - (p.Y - midY) / spanY * 0.9});
            out.push_back(std::move(stroke));
        }
        return out;
    };

    for (auto& g : glyphs_) g = Box();
    for (std::size_t i = 0; i < raw.size(); ++i) glyphs_[32 + i] = toCell(raw[i]);
    if (!loaded_) {
        for (std::size_t i = 32; i < 127; ++i) glyphs_[i] = i == 32 ? Glyph{} : Box();
    }
    glyphs_[11].clear();  // leads the user reference text; a marker, not a character
    glyphs_[176] = toCell(degree);
    glyphs_[177] = toCell(plusMinus);
    glyphs_[181] = toCell(micro);
}

}  // namespace kernel::impl
