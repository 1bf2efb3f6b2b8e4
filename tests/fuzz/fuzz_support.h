// What the fuzz targets share: a scratch folder of the run's own and message boxes nobody answers.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/message_boxes.h"

namespace fuzz {

/// A new folder under the system's temporary folder, named after `stem`; the run ends when it can't
/// be made.
inline std::filesystem::path ScratchFolder(std::string_view stem) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zuz-" + std::string(stem) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

/// Answers every box with OK and counts them.
class SilentBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        ++Shown;
        return common::kAnswerOk;
    }
    int Shown = 0;
};

}  // namespace fuzz
