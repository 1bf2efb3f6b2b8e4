// make_vector_font OUTPUT: writes the kernel's stroke font as the vector font file that the
// conversion manager loads at start-up.
#include <cstdio>
#include <fstream>

#include "platform/kernel/render/stroke_font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_vector_font OUTPUT-FILE\n", stderr);
        return 2;
    }
    const kernel::impl::StrokeFont font;
    if (!font.Loaded()) {
        std::fprintf(stderr, "make_vector_font: the stroke font is missing from %s\n",
                     kernel::impl::StrokeFont::SearchPaths().back().c_str());
        return 1;
    }
    const auto bytes = font.ToVectorFile();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "make_vector_font: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
