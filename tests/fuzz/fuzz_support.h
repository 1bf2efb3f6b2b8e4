// What the fuzz targets share: a scratch folder of the run's own, removed when the run ends, and
// message boxes nobody answers.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/message_boxes.h"

namespace fuzz {

/// A new folder under the system's temporary folder, named after `stem`, and removed with all it
/// holds when this goes; the run ends when it can't be made. Held by a target's static, it goes when
/// the fuzzer or the replay ends; a crash leaves it to be looked at.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view stem) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("zuz-" + std::string(stem) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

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
