#include "viewer/massupdate/ui/eid_grid_columns.h"

#include <QFontMetrics>
#include <QWidget>

#include "base/rounding.h"
#include "platform/controls/grid.h"

namespace massupdate::ui {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr double kWidthPerCharacter = 1.3;

}  // namespace

void BuildEidColumns(controls::Grid& grid, const std::vector<EidField>& fields, int letterTwips) {
    controls::GridModel& model = grid.Model();
    model.SetHeading(true);
    model.SetCols(std::max<int>(1, static_cast<int>(fields.size())));
    model.Clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int col = static_cast<int>(i);
        model.setCell(0, col, fields[i].Name);
        model.SetColWidth(
            col, base::RoundToInt32(fields[i].Size * kWidthPerCharacter * letterTwips).value_or(1500));
    }
}

void AddEidRow(controls::Grid& grid, const std::vector<std::string>& values) {
    grid.Model().AddRow(values);
}

int LetterTwips(const QWidget* window) {
    const QFontMetrics metrics(window ? window->font() : QFont());
    return metrics.horizontalAdvance('A') * kTwipsPerPixel;
}

}  // namespace massupdate::ui
