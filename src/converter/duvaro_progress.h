// The progress text a DUVARO import shows as it starts on each element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/localisation.h"
#include "converter/conv_errors.h"

namespace converter {

/// The label, the element's name and its number in the run: "Device: 7400 ( 12)". The label is
/// looked up once a run and the text put together in the same room for every element.
class ElementProgress {
  public:
    ElementProgress(std::string_view defaultLabel, std::int32_t id)
        : label_(common::GetLocalMessage(defaultLabel, id)) {}

    const std::string& Text(std::string_view name, int number) {
        text_.assign(label_);
        text_ += name;
        text_ += " (";
        text_ += NumberText(number);
        text_ += ')';
        return text_;
    }

  private:
    std::string label_;
    std::string text_;
};

}  // namespace converter
