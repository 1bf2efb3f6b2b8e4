#include "common/app_registry.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/localisation.h"

namespace common {
namespace {

constexpr Msg kFinishCurrentOperation{"Finish current operation for: ", 99688};
constexpr std::string_view kSuiteTitle = "Zuzud32";

std::int32_t FieldNumber(const TokenList& fields, int i) {
    return base::RoundToInt32(fields.Value(i)).value_or(0);
}

}  // namespace

std::string AppStateRec::Format() const {
    return Caption + "," + base::WholeNumberText(WindowState) + "," + base::WholeNumberText(EditOpen) + "," +
           base::WholeNumberText(Busy) + "," + base::WholeNumberText(ModalDepth);
}

AppRegistry::AppRegistry(StringStore& store, MessageBoxes& boxes, std::string ownId)
    : store_(store), boxes_(boxes), ownId_(std::move(ownId)) {}

std::string AppRegistry::RunningKey(std::string_view id) {
    return base::UpperCase1252("mw_" + std::string(base::TrimBlanks(id)));
}

AppStateRec AppRegistry::ParseRecord(std::string_view record) const {
    // A short record (no application writes one) reads its missing fields as 0.
    const TokenList fields = Split(record);
    AppStateRec state;
    state.Caption = fields.Text(1);
    state.WindowState = FieldNumber(fields, 2);
    state.EditOpen = FieldNumber(fields, 3);
    state.Busy = FieldNumber(fields, 4);
    state.ModalDepth = FieldNumber(fields, 5);
    return state;
}

void AppRegistry::AP_PublishState(bool publish, std::int32_t busy) {
    std::string record;
    if (publish) {
        AppStateRec state;
        if (window_) {
            state.Caption = window_->Caption();
            state.WindowState = window_->WindowState();
            state.EditOpen = window_->EditOpen();
        }
        state.Busy = busy;
        state.ModalDepth = ModalDepth;
        record = state.Format();
    }
    store_.Set(ownId_, record);
}

void AppRegistry::AP_ReadAppList() {
    AppList.assign(1, std::string());
    AppCount = 0;
    AppIndex = 0;
    const auto all = store_.Get("AllAps");
    if (!all || all->empty()) return;
    const TokenList ids = Split(*all);
    AppCount = ids.Count();
    for (int i = 1; i <= ids.Count(); ++i) {
        AppList.push_back(ids.Text(i));
        if (ids.Text(i) == ownId_) AppIndex = i;
    }
}

bool AppRegistry::AP_IsRunning(std::string_view id) const {
    const auto value = store_.Get(RunningKey(id));
    return value && base::TrimBlanks(*value) == "1";
}

AppStateRec AppRegistry::AP_ReadState(std::string_view id) {
    if (!AP_IsRunning(id)) {
        store_.Set(base::TrimBlanks(id), "");
        return {};
    }
    const auto record = store_.Get(id);
    if (!record || record->empty()) return {};
    return ParseRecord(*record);
}

OthersBusy AppRegistry::AP_CheckOthersBusy(bool quiet) {
    for (int i = 1; i <= AppCount && i < static_cast<int>(AppList.size()); ++i) {
        const std::string& id = AppList[static_cast<std::size_t>(i)];
        if (id == ownId_) continue;
        if (!AP_IsRunning(id)) {
            store_.Set(base::TrimBlanks(id), "");
            continue;
        }
        const auto record = store_.Get(id);
        if (!record || record->empty()) continue;
        const AppStateRec state = ParseRecord(*record);
        if (!state.IsBusy()) continue;
        if (!quiet)
            boxes_.Show(GetLocalMessage(kFinishCurrentOperation) + state.Caption, kSuiteTitle,
                        kBoxExclamation + kBoxSystemModal);
        return {true, state.Caption};
    }
    return {};
}

}  // namespace common
