// Lengths and angles as the wizard's fields show and read them: in the editor's display unit,
// with its number format and unit mark.
#pragma once

#include <QString>
#include <string>

#include "editor/workspace/editor_settings.h"

namespace editor::wizards::ui {

class WizardUnits {
  public:
    explicit WizardUnits(const EditorSettings& settings) : settings_(settings) {}

    /// A length in database units, in the display unit with its mark.
    [[nodiscard]] std::string Length(double units) const;
    /// A typed length in database units; the unit mark may be left off.
    [[nodiscard]] double ReadLength(const QString& text) const;
    [[nodiscard]] std::string Degrees(double value) const;
    /// The text of an empty length field.
    [[nodiscard]] std::string ZeroLength() const;

  private:
    [[nodiscard]] std::size_t Unit() const { return static_cast<std::size_t>(settings_.UnitIndex); }

    const EditorSettings& settings_;
};

}  // namespace editor::wizards::ui
