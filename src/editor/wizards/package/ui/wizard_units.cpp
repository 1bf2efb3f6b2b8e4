/*
 * Converts between database units and the text of the wizard's fields, reading the settings at
 * each call so that a change of display unit takes effect at once.
 */
#include "editor/wizards/package/ui/wizard_units.h"

#include "base/number_format.h"
#include "base/qt_text.h"
#include "common/command_lists.h"

namespace editor::wizards::ui {
namespace {

const char* const kDegree = "\xB0";

}  // namespace

std::string WizardUnits::Length(double units) const {
    const std::size_t u = Unit();
    return base::FormatNumber(units / settings_.CoordScale * settings_.UnitScale[u],
                              settings_.NumFormats[u]) +
           settings_.UnitMarks[u];
}

// The inverse of `Length`: with a CoordScale of 10 and a UnitScale of 2, 50 units show as 10, and
// 10 reads back as 50.
double WizardUnits::ReadLength(const QString& text) const {
    return common::ValText(base::FromQString(text)) * settings_.CoordScale / settings_.UnitScale[Unit()];
}

std::string WizardUnits::Degrees(double value) const {
    return base::FormatNumber(value, settings_.NumFormatShort) + kDegree;
}

std::string WizardUnits::ZeroLength() const {
    return "0.000" + settings_.UnitMarks[Unit()];
}

}  // namespace editor::wizards::ui
