/*
 * Builds a dialog with a fixed caption above a message line that the caller replaces as its work
 * proceeds.
 */
#include "search/ui/srch_splash.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/localisation.h"
#include "platform/controls/widget_setup.h"

namespace search::ui {
namespace {

using controls::NameWidget;

}  // namespace

SRCSPLSH::SRCSPLSH(QWidget* parent) : QDialog(parent) {
    setObjectName("SRCSPLSH");
    setWindowTitle(base::ToQString(common::GetLocalMessage("Zuzud32 -  Library  Search Engine", 3328)));
    // CustomizeWindowHint drops the default title bar buttons, so the title stands without a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    Label1 = NameWidget(
        new QLabel(base::ToQString(common::GetLocalMessage("Loading Library References ..", 3369)), this),
        "Label1");
    F_Msg = NameWidget(new QLabel(this), "F_Msg");
    // Keeps a message that holds markup characters from being read as rich text.
    F_Msg->setTextFormat(Qt::PlainText);
    for (QLabel* label : {Label1, F_Msg}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    // Comes to 285 pixels.
    setMinimumWidth(4275 / 15);
}

void SRCSPLSH::ShowSplashMessage(const std::string& text) {
    F_Msg->setText(base::ToQString(text));
    // setText alone would wait for the event loop to paint.
    F_Msg->repaint();
}

}  // namespace search::ui
