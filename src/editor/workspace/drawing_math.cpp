/*
 * Works out directions, text lines, label positions and size texts from the arguments alone,
 * keeping no state between calls.
 */
#include "editor/workspace/drawing_math.h"

#include <cmath>

#include "editor/workspace/units.h"

namespace editor {

double VectorAngle(double dx, double dy) {
    if (dx == 0) return dy >= 0 ? 90.0 : 270.0;
    // The arctangent covers only -90 to 90 degrees, so the signs choose the quadrant: (-1, -1)
    // gives 45 + 180 = 225, and (1, -1) gives -45 + 360 = 315.
    const double a = std::atan(dy / dx) * 180.0 / (4.0 * std::atan(1.0));
    if (dx < 0) return a + 180.0;
    return dy >= 0 ? a : a + 360.0;
}

double VectorLength(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// The lines are views into the text, which must outlive them. An empty text gives one empty line.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string EntryLabelText(bool schematic, std::int32_t number, std::string_view name) {
    if (!schematic) return std::to_string(number);
    return "#" + std::to_string(number) + "(" + std::string(name) + ")";
}

LabelPlacement PlaceEntryLabel(const kernel::ExtentRec& frame, std::int32_t pinX, std::int32_t pinY,
                               double labelWidth, double labelHeight, double gap) {
    const auto round = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    // The strict limits send a corner pin to the sideways case. With X from 0 to 100, width 30,
    // height 10 and gap 5, a pin at (50, 0) on Ymin = 0 gives (55, -35) upright, and one at (100,
    // 40) between the Y edges gives (105, 35).
    const bool between = pinX > frame.Xmin && pinX < frame.Xmax;
    if (between && pinY == frame.Ymin) {
        return {round(pinX + labelHeight / 2), round(pinY - (gap + labelWidth)), 90000};
    }
    if (between && pinY == frame.Ymax) return {round(pinX + labelHeight / 2), round(pinY + gap), 90000};
    // Added as doubles, since the sum of two 32-bit limits can overflow.
    const double centre = (static_cast<double>(frame.Xmin) + frame.Xmax) / 2;
    const double x = pinX > centre ? pinX + gap : pinX - gap - labelWidth;
    return {round(x), round(pinY - labelHeight / 2), 0};
}

std::vector<std::string> TextSizeTexts(const EditorSettings& settings) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 15; ++i) {
        // Starts one past TextSizeIndex and wraps at the end of the table.
        const auto entry =
            static_cast<std::size_t>(settings.TextSizeIndex + i) % settings.EditTextSizes.size();
        texts.push_back(LengthText(settings, 6.0 * settings.EditTextSizes[entry].CharHeight));
    }
    return texts;
}

}  // namespace editor
