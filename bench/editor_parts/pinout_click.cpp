// One click that assigns a pin in the pinout window of a 2,000-pin part, until the window is
// painted again, against a plain repaint of its two views: each cleared, its symbol drawn and the
// picture painted.
#include <array>

#include "common/symbol_drawing.h"
#include "harness.h"
#include "pinout_case.h"
#include "platform/controls/drawing_surface.h"

int main(int argc, char** argv) {
    using namespace bench::pinout;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    QuietPrompts prompts;
    PinoutCase big(2000, prompts);
    auto& window = *big.window;

    // View 0 shows the group's symbol, view 1 the package.
    const std::array<kernel::SymbolId, 2> symbols{big.request.PinoutSymbolIds[1],
                                                  big.request.PinoutSymbolIds[0]};
    const std::array<std::int32_t, 2> modes{0, 36};
    std::array<controls::DrawingSurface*, 2> surfaces{};
    std::array<kernel::DeviceContext, 2> contexts{};
    for (int v = 0; v < 2; ++v) {
        surfaces[v] = window.findChild<controls::DrawingSurface*>(QString("ViewPicture(%1)").arg(v));
        if (surfaces[v] == nullptr) return 2;
        contexts[v] = kernel::G_CreateDC(*surfaces[v]);
    }
    const auto plainRepaint = [&] {
        for (int v = 0; v < 2; ++v) {
            const common::PinoutView& view = window.View(v);
            kernel::G_ClearDC(contexts[v], 32);
            kernel::G_OpenDC(contexts[v], {view.Scale, surfaces[v]->width(), surfaces[v]->height(),
                                           view.CentreX, view.CentreY, modes[v]});
            common::PlaceSymbol(symbols[v], 0, 0, 0, 0, 1025, 1024);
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
