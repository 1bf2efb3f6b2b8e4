// make_vector_font OUTPUT: writes the kernel's stroke font as the vector font file that the
// conversion manager loads at start-up.
#include <cstdio>
#include <string>

#include "base/safe_write.h"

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
    std::string error;
    if (!base::WriteFileSafely(argv[1], {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                               &error)) {
        std::fprintf(stderr, "make_vector_font: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
