// An engine over a package of the design, with a view that paints each overlay into an image.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "editor/engine/engine.h"
#include "editor/engine/input_controller.h"
#include "editor/engine/menu_ribbon.h"
#include "kernel/symbols.h"

namespace bench_engine {

using namespace editor;
using namespace editor::engine;

// Stands in for the editor's window so that the engine can be driven by mouse calls alone. Input
// goes from the controller into the engine, which reports back through this view, and overlays are
// the one thing the view really paints. Prompts answer at once and the tool table has its
// functions and options enabled, so nothing waits for a user. BenchEngine owns these pieces and
// wires them together, and view and controller share a size of 800 by 600 pixels.
class PaintingView : public EngineView {
  public:
    void RefreshView() override {}
    void ShowOverlay(const Overlay& overlay) override {
        // Each overlay starts from a cleared image, so the cost of a step includes a full clear.
        image_.fill(Qt::black);
        QPainter painter(&image_);
        painter.setPen(Qt::yellow);
        // One pixel is 1000 units and y is flipped, as image rows grow downward: (254000, -100000)
        // lands at (254, 100).
        const auto at = [](Point p) { return QPointF(p.X / 1000.0, -p.Y / 1000.0); };
        for (const std::int32_t n : overlay.Entries) {
            kernel::EntryRec entry;
            // A result of 0 means the entry was not read, and its number is skipped.
            if (kernel::S_ReadEntry(Symbol, n, entry) != 0)
                painter.drawRect(QRectF(at({entry.X, entry.Y}), QSizeF(8, 8)));
        }
        for (const auto& square : overlay.Squares) painter.drawRect(QRectF(at(square.Centre), QSizeF(8, 8)));
        for (const auto& line : overlay.Lines) painter.drawLine(at(line.From), at(line.To));
        for (const auto& box : overlay.Boxes)
            painter.drawRect(QRectF(at({box.X, box.Y}), QSizeF(box.Width / 1000.0, box.Height / 1000.0)));
        if (overlay.Cross) {
            painter.drawLine(at(*overlay.Cross) - QPointF(10, 0), at(*overlay.Cross) + QPointF(10, 0));
            painter.drawLine(at(*overlay.Cross) - QPointF(0, 10), at(*overlay.Cross) + QPointF(0, 10));
        }
    }
    void SetMsgLine(std::string_view) override {}
    void ShowPosition(std::int32_t, std::int32_t) override {}
    void SetOpCursor(bool) override {}
    void SetFunctionPanelEnabled(bool) override {}
    void SetMenusEnabled(bool) override {}
    // The inverse of the mapping in ShowOverlay; the two must change together, or clicks miss what
    // is drawn.
    [[nodiscard]] PointD ToWorld(double px, double py) const override { return {px * 1000, -py * 1000}; }
    [[nodiscard]] std::int32_t ZoomFactor() const override { return 1000; }
    void CentreOn(std::int32_t, std::int32_t) override {}
    void Magnify(int, std::int32_t, std::int32_t) override {}
    void ZoomToBox(Point, Point) override {}
    void CopyBoxToClipboard(Point, Point) override {}

    // The symbol whose entry numbers an overlay carries; it has to be set before the first overlay
    // with entries.
    kernel::SymbolId Symbol = 0;

  private:
    QImage image_{800, 600, QImage::Format_RGB32};
};

class QuietPrompts : public EnginePrompts {
  public:
    void Beep() override {}
    bool AskPopupYesNo(std::string_view, double, double) override { return true; }
    bool AskYesNo(std::string_view) override { return true; }
    std::optional<std::string> InputBox(std::string_view) override { return std::nullopt; }
};

/// A tool table where every function and option is enabled, as the shipped one has them.
inline MenuTable BenchTable() {
    MenuTable table{};
    for (auto& kind : table) {
        for (auto& function : kind.Functions) {
            function.Enabled = 1;
            for (std::size_t o = 0; o < function.Options.size(); ++o) {
                function.Options[o].Enabled = 1;
                // Option 0 gets group 20 and option 5 gets 25, so no two options of a function
                // share a group.
                function.Options[o].Group = static_cast<std::int32_t>(20 + o);
            }
        }
    }
    return table;
}

struct BenchEngine {
    explicit BenchEngine(kernel::SymbolId id, std::int32_t kind, std::int32_t domain) {
        session.CurSymbolId = id;
        session.EditKind = kind;
        session.EditDomain = domain;
        session.EditOpen = true;
        view.PickAperture = 20000;
        screen.Symbol = id;
        // Built in the constructor body, after the session and the screen have their symbol; the
        // controller then needs the engine's input.
        engine = std::make_unique<Engine>(
            EngineContext{session, settings, picked, view, attributes, screen, ribbon, prompts,
                          [](std::string_view t, std::string_view) { return std::string(t); }, operation});
        input = std::make_unique<InputController>(engine->Input(), 800, 600);
    }
    EditSession session;
    OperationState operation;
    EditorSettings settings;
    PickedObject picked;
    ViewState view;
    ItemAttributes attributes;
    PaintingView screen;
    QuietPrompts prompts;
    MenuTable table = BenchTable();
    // Takes the table declared just above, so their order matters. It starts at kind 3 whatever
    // kind the constructor was given; a caller that edits another kind sets it on the ribbon.
    MenuRibbon ribbon{table, 3};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InputController> input;
};

}  // namespace bench_engine
