/*
 * Small helpers the tools share, for showing a message, releasing options, starting a box, looking
 * up the current text size and asking for a layer.
 */
#include "editor/engine/tool_site.h"

#include "editor/engine/box_span.h"
#include "editor/engine/tool_function.h"

namespace editor::engine {

void EditorMessages::Show(int number, std::string_view defaultText, std::string_view id) const {
    if (Windows != nullptr) {
        Windows->ShowEditorMessage(number, "");
        return;
    }
    Prompts.Beep();
    Screen.SetMsgLine(Local(defaultText, id));
}

void ReleaseOptions(ToolRibbon& ribbon) {
    // Runs up to and including 10, so the cancel button is released too.
    for (int n = 0; n <= kCancelButton; ++n) ribbon.SetOption(n, false);
}

void ToolSite::ReleaseOptions() const {
    engine::ReleaseOptions(Ports.Ribbon);
}

void ToolSite::StartBox(Point at, OpState state) const {
    (void)Start.Boxes().SnapPoint(at);
    // Taken after SnapPoint has had the point, and set before the box is built on Vars.
    Vars.Anchor = at;
    Start.Begin(std::make_unique<BoxSpan>(Ports, Start.Boxes(), Vars, state));
}

kernel::TextSizeRec CurrentTextSize(const EditorSettings& settings) {
    const auto index = static_cast<std::size_t>(settings.TextSizeIndex + settings.TextSizeChoice);
    // A negative sum also ends here, as the cast makes it huge.
    if (index >= settings.EditTextSizes.size()) return {};
    return settings.EditTextSizes[index];
}

bool AskItemLayer(EngineWindows* windows, bool schematic, PointD pixel, ItemAttributes& attributes,
                  std::string_view caption) {
    if (schematic || windows == nullptr) return false;
    const auto layer = windows->AskLayer(caption, pixel.X, pixel.Y);
    // Without a choice the attributes keep their old layer.
    if (!layer) return false;
    attributes.LayoutLayer = *layer;
    return true;
}

}  // namespace editor::engine
