/*
 * Shows a message and the cursor's coordinates in three labels. ShowPosition subtracts the chosen
 * origin from the point and has CursorReadout turn the difference into text; the editor state is
 * read and not changed.
 */
#include "editor/workspace/ui/status_line.h"

#include <QHBoxLayout>
#include <QLabel>

#include "editor/workspace/view_geometry.h"
#include "kernel/kernel.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor {
namespace {

using controls::NameWidget;

}  // namespace

StatusLine::StatusLine(const EditorState& state, QWidget* parent) : QWidget(parent), state_(state) {
    auto* status = new QHBoxLayout(this);
    status->setContentsMargins(0, 0, 0, 0);
    msgLine_ = NameWidget(new QLabel(this), "F_MsgLine");
    // Otherwise a message containing markup could be drawn as rich text.
    msgLine_->setTextFormat(Qt::PlainText);
    xPos_ = NameWidget(new QLabel(this), "F_Xpos");
    yPos_ = NameWidget(new QLabel(this), "F_Ypos");
    status->addWidget(msgLine_, 1);
    status->addWidget(xPos_);
    status->addWidget(yPos_);
}

void StatusLine::SetMessage(const QString& text) {
    msgLine_->setText(" " + text);
    // Paints at once, so the message appears even if a long operation keeps the event loop
    // waiting.
    msgLine_->repaint();
}

void StatusLine::ShowPosition(double x, double y) {
    double dx = x;
    double dy = y;
    kernel::EntryRec first;
    // If the first entry cannot be read, nothing is subtracted. With a datum at x 200, a cursor at
    // 500 gives 300.
    if (state_.Options.CoordOrigin == kOriginSymbolDatum &&
        kernel::S_ReadEntry(state_.Session.CurSymbolId, 1, first) != 0) {
        dx -= first.X;
        dy -= first.Y;
    }
    // The reference point counts whether or not its marker is shown.
    if (state_.Options.CoordOrigin == kOriginRefPoint) {
        dx -= state_.View.Markers[3].X;
        dy -= state_.View.Markers[3].Y;
    }
    const Readout readout = CursorReadout(state_.Settings, dx, dy, state_.Options.MeasureMode);
    xPos_->setText(controls::ToQt(readout.X));
    yPos_->setText(controls::ToQt(readout.Y));
}

}  // namespace editor
