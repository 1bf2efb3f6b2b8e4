// What the fuzz targets share: a scratch folder of the run's own, removed when the run ends, and
// message boxes nobody answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/message_boxes.h"
#include "support/temp_folder.h"

namespace fuzz {

/// A new folder under the system's temporary folder, named after `stem`, and removed with all it
/// holds when this goes. Held by a target's static, it goes when the fuzzer or the replay ends; a
/// crash leaves it to be looked at.
using ScratchFolder = support::TempFolder;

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
