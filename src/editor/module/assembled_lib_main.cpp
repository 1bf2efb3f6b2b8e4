/*
 * Joins the main window to its dialogs and to the editing engine. The dialogs exist from
 * construction, the engine only after a successful OnLoad, so each use of the engine tests for
 * null first. Unloading, ending an edit and destruction all abort a running operation before going
 * on.
 */
#include "editor/module/assembled_lib_main.h"

#include <QAction>
#include <QPointer>

namespace editor::module {

AssembledLibMain::AssembledLibMain(common::ui::ServerContext& context)
    : LibMain(context), dialogs_(std::make_unique<WindowDialogs>(State(), context, this)) {
    SetEditDialogs(dialogs_.get());
}

AssembledLibMain::~AssembledLibMain() {
    // The closing window leaves no operation half done.
    if (engine_) engine_->Abort();
}

bool AssembledLibMain::OnLoad() {
    if (!LibMain::OnLoad()) return false;
    engine_ = std::make_unique<EngineAttachment>(*this, Context());
    // Wired only after LibMain::OnLoad has succeeded, as MenuItem needs the built menu. The
    // argument 0 stands for symbols and 1 for packages.
    WireFile("M_LoadSmbS", [this] { dialogs_->LoadEntries(0); });
    WireFile("M_LoadSmbL", [this] { dialogs_->LoadEntries(1); });
    WireFile("M_SaveSmbS", [this] { dialogs_->SaveEntries(0); });
    WireFile("M_SaveSmbL", [this] { dialogs_->SaveEntries(1); });
    WireFile("M_LoadDevice", [this] { dialogs_->Parts().LoadParts(); });
    WireFile("M_SaveDevice", [this] { dialogs_->Parts().SaveParts(); });
    return true;
}

void AssembledLibMain::OnUnload() {
    if (engine_) engine_->Abort();
    LibMain::OnUnload();
}

void AssembledLibMain::EndingEdit() {
    if (engine_) engine_->Abort();
}

void AssembledLibMain::WireFile(const std::string& name, std::function<void()> run) {
    connect(MenuItem(name), &QAction::triggered, this, [this, run = std::move(run)] {
        // The action may destroy the window, so it is refreshed only if it still exists.
        QPointer<AssembledLibMain> alive(this);
        run();
        if (alive) RefreshView();
    });
}

}  // namespace editor::module
