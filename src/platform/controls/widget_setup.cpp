#include "platform/controls/widget_setup.h"

#include <QVariant>

namespace controls {
namespace {

constexpr char kTag[] = "Tag";

}  // namespace

void SetTag(QWidget* widget, const QString& id) {
    widget->setProperty(kTag, id);
}

QString TagOf(const QWidget* widget) {
    return widget->property(kTag).toString();
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const char* tag) {
    auto* button = NameWidget(new QPushButton(caption, parent), name, tag);
    button->setAutoDefault(false);
    return button;
}

}  // namespace controls
