/*
 * Creates named widgets and keeps each caption's message id in a property of the object itself,
 * which SetTag writes and TagOf reads through one shared key.
 */
#include "platform/controls/widget_setup.h"

#include <QVariant>

namespace controls {
namespace {

constexpr char kTag[] = "Tag";

}  // namespace

void SetTag(QObject* object, const QString& id) {
    object->setProperty(kTag, id);
}

QString TagOf(const QObject* object) {
    // An object that was never tagged gives an empty string, since its missing property is an
    // invalid QVariant.
    return object->property(kTag).toString();
}

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const char* tag) {
    auto* button = NameWidget(new QPushButton(caption, parent), name, tag);
    button->setAutoDefault(false);
    return button;
}

}  // namespace controls
