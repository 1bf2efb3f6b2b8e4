// The progress text a DUVARO import shows as it starts on each element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/localisation.h"
#include "converter/conv_errors.h"

namespace converter {

/// The label, the element's name and its number in the run: "Device: 7400 ( 12)". The label is
/// looked up once a run. A run begins thousands of elements for every text a person can see, so
/// the element is only noted as it begins and its text put together when it is asked for.
class ElementProgress {
  public:
    ElementProgress(std::string_view defaultLabel, std::int32_t id)
        : label_(common::GetLocalMessage(defaultLabel, id)) {}

    void Begin(std::string_view name, int number) {
        name_.assign(name);
        number_ = number;
    }
    [[nodiscard]] std::string Text() const {
        std::string text = label_;
        text += name_;
        text += " (";
        text += NumberText(number_);
        text += ')';
        return text;
    }

  private:
    std::string label_;
    std::string name_;
    int number_ = 0;
};

}  // namespace converter
