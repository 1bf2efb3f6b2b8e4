// One click that assigns a pin in the pinout window of a 2,000-pin part, until the window is
// painted again, against a plain repaint of its two views: each cleared and drawn as the window
// shows it, the symbol with its entries' labels and the package with its pin marks, and painted.
#include <array>

#include "common/pinout_drawing.h"
#include "common/symbol_drawing.h"
#include "common/units.h"
#include "harness.h"
#include "pinout_case.h"
#include "platform/controls/drawing_surface.h"

int main(int argc, char** argv) {
    using namespace bench::pinout;
    using namespace common;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    QuietPrompts prompts;
    PinoutCase big(2000, prompts);
    auto& window = *big.window;
    common::ViewTables viewTables;
    common::LoadSysTables(viewTables);
    common::Units units;

    // View 0 shows the group's symbol over the schematic background, view 1 the package.
    const std::array<kernel::SymbolId, 2> symbols{big.request.PinoutSymbolIds[1],
                                                  big.request.PinoutSymbolIds[0]};
    const std::array<std::int32_t, 2> modes{0, kPinoutLayoutMode}, backgrounds{31, 63};
    std::array<controls::DrawingSurface*, 2> surfaces{};
    std::array<kernel::DeviceContext, 2> contexts{};
    for (int v = 0; v < 2; ++v) {
        surfaces[v] = window.findChild<controls::DrawingSurface*>(QString("ViewPicture(%1)").arg(v));
        if (surfaces[v] == nullptr) return 2;
        contexts[v] = kernel::G_CreateDC(*surfaces[v]);
    }
    const auto drawOver = [&](int v) {
        if (v == 0) {
            units.TextSizeIndex = 0;
            DrawEntryPinLabels(symbols[0], big.tables, 1, viewTables, units,
                               [](std::int32_t pin) { return std::to_string(pin); });
            return;
        }
        units.TextSizeIndex = 16;
        common::DrawSymbolFrame({0, kPinoutLayoutColour}, viewTables, units, symbols[1], kPinoutLayoutMode, 0,
                                kPinoutSelectedBit);
        DrawPinMarkers(symbols[1], big.tables);
    };
    const auto plainRepaint = [&] {
        for (int v = 0; v < 2; ++v) {
            const common::PinoutView& view = window.View(v);
            kernel::G_ClearDC(contexts[v], 32 + backgrounds[v]);
            kernel::G_OpenDC(contexts[v], {view.Scale, surfaces[v]->width(), surfaces[v]->height(),
                                           view.CentreX, view.CentreY, modes[v]});
            common::PlaceSymbol(symbols[v], 0, 0, 0, 0, 1025, kPinoutSelectedBit);
            drawOver(v);
            kernel::G_CloseDC();
            surfaces[v]->repaint();
        }
    };
    bench::Case c{"pinout-click", 3.0,
                  [&] {
                      big.AssignSpare();
                      window.repaint();
                  },
                  plainRepaint};
    c.BeforeWork = [&] {
        big.PickEntry();
        QApplication::processEvents();
    };
    const int status = bench::Run(c);
    for (const auto context : contexts) kernel::G_DeleteDC(context);
    return status;
}
