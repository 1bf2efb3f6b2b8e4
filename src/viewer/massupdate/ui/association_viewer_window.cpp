#include "viewer/massupdate/ui/association_viewer_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/qt_text.h"
#include "common/localisation.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"
#include "viewer/massupdate/ui/eid_grid_columns.h"

namespace massupdate::ui {
namespace {

using controls::Button;
using controls::NameWidget;

constexpr common::Msg kPart{"Part: ", 99562};
constexpr common::Msg kCurrentAssociation{" - Current Association with EID", 1224};
constexpr int kTwipsPerPixel = 15;
constexpr int kMinWidthTwips = 5760;

}  // namespace

DevAssVW::DevAssVW(common::ui::ServerContext& context, ExternalIndexState& state)
    : QWidget(nullptr, Qt::Tool), context_(context), state_(state) {
    NameWidget(this, "DevAssVW", "99497");
    setWindowTitle("Current Association with External Info Database");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    F_GRid = NameWidget(new controls::Grid(this), "F_GRid");
    F_GRid->Model().SetHeading(true);
    F_GRid->SetVisibleRows(2);
    layout->addWidget(F_GRid);
    auto* buttons = new QHBoxLayout;
    F_Cancel = Button(this, "F_Cancel", "Close", "99422");
    buttons->addStretch();
    buttons->addWidget(F_Cancel);
    layout->addLayout(buttons);
    connect(F_Cancel, &QPushButton::clicked, this, [this] { ClickCancel(); });
    common::ui::LocaliseForm(this, context_.Font);
    common::ui::InstallHelpKeys(this, context_.Help);
    setMinimumWidth(kMinWidthTwips / kTwipsPerPixel);
    // The window is one record high whatever the user makes it.
    setFixedHeight(sizeHint().height());
    const WindowPlace& place = state_.ViewerPlace;
    resize(place.Width > 0 ? place.Width : 640, height());
    move(place.Left, place.Top);
}

DevAssVW::~DevAssVW() {
    state_.ViewerPlace = {x(), y(), width()};
}

void DevAssVW::ShowRecord(const std::string& partName, const std::vector<std::string>& values,
                          bool rebuildColumns) {
    if (rebuildColumns && state_.Eid)
        BuildEidColumns(*F_GRid, state_.Eid->Fields(), LetterTwips(context_.ServerMainForm.data()));
    F_GRid->Model().Clear();
    AddEidRow(*F_GRid, values);
    F_GRid->Refresh();
    // The first display opens wide enough for the record, within the screen.
    if (state_.ViewerPlace.Width == 0 && !isVisible())
        resize(std::clamp(F_GRid->sizeHint().width() + 24, minimumWidth(), 1000), height());
    setWindowTitle(base::ToQString(common::GetLocalMessage(kPart) + partName +
                                   common::GetLocalMessage(kCurrentAssociation)));
    show();
    raise();
}

void DevAssVW::closeEvent(QCloseEvent* event) {
    event->ignore();
    ClickCancel();
}

}  // namespace massupdate::ui
