// The applications of the suite coordinate through the string store: the host lists them under
// "AllAps" and marks each loaded one under "MW_" + its id; each application publishes its own
// state record under its id, and refuses to change shared data while another one is busy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <functional>

#include "common/command_lists.h"
#include "common/message_boxes.h"
#include "common/string_store.h"

namespace common {

/// One application's state record: "caption, 0, 0,-1, 1".
struct AppStateRec {
    std::string Caption;
    std::int32_t WindowState = 0;
    std::int32_t EditOpen = 0;
    std::int32_t Busy = 0;
    std::int32_t ModalDepth = 0;

    [[nodiscard]] std::string Format() const;
    /// Any non-zero edit, busy or depth field counts as busy to the others.
    [[nodiscard]] bool IsBusy() const { return EditOpen != 0 || Busy != 0 || ModalDepth != 0; }
};

/// What the registry publishes of the own main window.
class PublishedWindow {
  public:
    virtual ~PublishedWindow() = default;
    [[nodiscard]] virtual std::string Caption() const = 0;
    /// 0 normal, 1 minimised, 2 maximised.
    [[nodiscard]] virtual std::int32_t WindowState() const = 0;
    /// -1 while the editor has an edit open; 0 for every other application.
    [[nodiscard]] virtual std::int32_t EditOpen() const { return 0; }
};

/// The answer of AP_CheckOthersBusy.
struct OthersBusy {
    bool Busy = false;
    std::string Caption;
};

/// The registry as one application sees it. Owned by the server object, one per application.
class AppRegistry {
  public:
    AppRegistry(StringStore& store, MessageBoxes& boxes, std::string ownId);

    /// The window whose caption and state are published; null publishes an empty caption.
    void SetWindow(const PublishedWindow* window) { window_ = window; }

    /// Writes the own record from the main window, or empties it when `publish` is false.
    void AP_PublishState(bool publish, std::int32_t busy);
    /// Reads "AllAps" into AppList, AppCount and AppIndex.
    void AP_ReadAppList();
    /// True while the host marks the application as loaded.
    [[nodiscard]] bool AP_IsRunning(std::string_view id) const;
    /// Another application's record; a stale record of one that is not running is removed.
    AppStateRec AP_ReadState(std::string_view id);
    /// The first other listed application that is busy, in list order; tells the user unless quiet.
    OthersBusy AP_CheckOthersBusy(bool quiet);

    /// Raised and lowered around nested dialogs; published in the record.
    std::int32_t ModalDepth = 0;
    std::vector<std::string> AppList{std::string()};  // from 1
    std::int32_t AppCount = 0;
    std::int32_t AppIndex = 0;
    /// How the list and the records are split; the list generator reads whole numbers only.
    std::function<TokenList(std::string_view)> Split = UnpackList;

  private:
    static std::string RunningKey(std::string_view id);
    AppStateRec ParseRecord(std::string_view record) const;
    StringStore& store_;
    MessageBoxes& boxes_;
    std::string ownId_;
    const PublishedWindow* window_ = nullptr;
};

}  // namespace common
