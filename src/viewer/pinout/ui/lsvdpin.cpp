/*
 * Runs the shared pinout window on behalf of the part update window. RunPinoutAssignment packs the
 * caller's assignment into a request, shows the window while the registry counts one more modal
 * level, and copies the last group and its symbol back. The tables are not copied: the request
 * points at the caller's own.
 */
#include "viewer/pinout/ui/lsvdpin.h"

#include "common/library_access.h"
#include "common/localisation.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "viewer/read_slots.h"

namespace viewer::pinout::ui {

void ViewerPinoutPrompts::ShowMessage(int number, std::string_view text) {
    context_.FileIo.ShowLibError(number, text);
}

void ViewerPinoutPrompts::Beep() {
    context_.Prompts->Beep();
}

std::string ViewerPinoutPrompts::Local(std::string_view defaultText, std::string_view id) {
    return common::GetLocalMessage(defaultText, id);
}

common::ui::PinoutRequest MakePinoutRequest(common::ui::ServerContext& context,
                                            PinoutAssignment& assignment) {
    common::ui::PinoutRequest request;
    // Points into the assignment, which must therefore outlive the request.
    request.Tables = &assignment.Tables;
    request.PinoutSymbolIds = assignment.PinoutSymbolIds;
    request.PinoutSymbolNames = assignment.PinoutSymbolNames;
    request.PinoutGroup = assignment.PinoutGroup;
    request.Style = common::ui::ViewerPinoutStyle();
    // Holds the context by reference and runs whenever the window needs a group's symbol. Each
    // call frees the work id first, so a symbol loaded there earlier is gone after the next call.
    request.FetchSymbol = [&context](const std::string& name) -> std::optional<kernel::SymbolId> {
        if (kernel::S_Symbol(kPinoutSymbolSlot)) kernel::OM_Delete(kernel::DB_SymbMap(), kPinoutSymbolSlot);
        const auto found = common::FindLibSymbol(context.Config, context.Files, common::SymbolKind::Schematic,
                                                 name, kPinoutSymbolSlot);
        if (!found) return std::nullopt;
        return found->Id;
    };
    request.Services = {&context.Help, &context.FirstActivate};
    return request;
}

void RunPinoutAssignment(common::ui::ServerContext& context, PinoutAssignment& assignment, QWidget* parent) {
    ViewerPinoutPrompts prompts(context);
    common::ui::PinoutRequest request = MakePinoutRequest(context, assignment);
    ++context.Registry.ModalDepth;
    context.Registry.AP_PublishState(true, -1);
    {
        common::ui::PinoutWindow window(request, prompts, parent);
        if (window.Open()) window.exec();
    }
    --context.Registry.ModalDepth;
    context.Registry.AP_PublishState(true, -1);
    // Copied back even if Open failed. Element 0, the package, is left as the caller set it.
    assignment.PinoutGroup = request.PinoutGroup;
    assignment.PinoutSymbolIds[1] = request.PinoutSymbolIds[1];
    assignment.PinoutSymbolNames[1] = request.PinoutSymbolNames[1];
}

}  // namespace viewer::pinout::ui
