/*
 * Joins a font file name to the given folder and has the kernel load it, reporting message 42 when
 * the load returns zero.
 */
#include "converter/local_files.h"

#include <string>

#include "base/text_1252.h"
#include "converter/conv_errors.h"
#include "kernel/graphics.h"

namespace converter {

void BuildFontLocal(common::MessageBoxes& boxes, std::string_view folder) {
    const std::string path(base::TrimBlanks(std::string(base::TrimBlanks(folder)) + "/KVX32VFONT.QVF"));
    if (kernel::G_VectorFontLoad(path) == 0) ShowConvError(boxes, 42, "");
}

}  // namespace converter
