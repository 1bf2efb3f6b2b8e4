// A package of many pads whose padstack has 30 layers, open in an edit view, for the refresh
// benchmarks.
#pragma once

#include <QApplication>
#include <memory>

#include "editor/workspace/editor_state.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/ui/edit_view.h"
#include "kernel/kernel.h"

namespace bench::refresh {

constexpr int kLayers = 30;
constexpr int kPerRow = 50;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

/// Rows of 50 pads, each a stack of squares that shrink layer by layer.
inline kernel::SymbolId MakePackage(const char* name, int pads) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
    const auto made = editor::MakeSymbolPadstack(id, 1, 1, 80000);
    for (int layer = 0; layer < kLayers; ++layer) {
        kernel::ItemRec square;
        square.Type = kernel::kItemRectangle;
        square.Stat = 1;
        square.Layer = static_cast<std::uint8_t>(0x60 | layer);
        square.Flags = 16;
        square.X = square.Y = -60000 + layer * 1000;
        square.P1 = square.P2 = 120000 - layer * 2000;
        (void)editor::AddPadstackItem(made->Padstack, square);
    }
    for (int n = 0; n < pads; ++n) {
        kernel::EntryRec pad;
        pad.Mask = 1 | 0x400;
        pad.X = (n % kPerRow) * 254000;
        pad.Y = (n / kPerRow) * 254000;
        pad.PaShiftX = 1;
        (void)editor::AddPad(id, pad, editor::kAppend);
    }
    return id;
}

/// An edit view of its own state, showing the package whole, layer by layer.
struct PackageView {
    PackageView(const char* name, int pads) {
        state.Session.CurSymbolId = MakePackage(name, pads);
        state.Session.EditDomain = editor::kDomainLayout;
        state.Session.EditKind = 3;
        state.View.SymbolDrawFilter = 0x400;
        state.View.ViewDrawFlags = 0;
        state.Options.StackedLayers = 2;
        state.Options.ActiveLayerOnTop = 1;
        view = std::make_unique<editor::EditView>(state.Session, state.Settings, state.View, state.Options,
                                                  state.Picked);
        view->resize(kWidth, kHeight);
        view->show();
        QApplication::processEvents();
        view->FitObject();
    }
    editor::EditorState state;
    std::unique_ptr<editor::EditView> view;
};

}  // namespace bench::refresh
