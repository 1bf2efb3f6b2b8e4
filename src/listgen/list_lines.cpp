#include "listgen/list_lines.h"

#include "listgen/list_text.h"

namespace listgen {

RunStatus ListLines::WriteListLine(std::size_t n) {
    if (stopRequested_ && stopRequested_()) return RunStatus::Stopped;
    line_.clear();
    for (std::size_t k = 1; k <= n && k <= kMaxColumns; ++k) {
        if (k > 1) line_ += '\t';
        line_ += columns_[k];
    }
    line_ += kLineEnd;
    return sink_.WriteLine(line_) ? RunStatus::Done : RunStatus::WriteFailed;
}

RunStatus ListLines::WriteOne(std::string text) {
    Set(1, std::move(text));
    return WriteListLine(1);
}

}  // namespace listgen
