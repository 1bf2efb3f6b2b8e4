/*
 * Translates the captions of a window and its controls and picks the interface font. LocaliseForm
 * hands the form and the widgets inside it to LocaliseCaption, and on the first call attaches a
 * LanguageWatcher that runs it again when the form receives a language change event. The
 * untranslated caption is kept in a property of the widget itself, so a later pass translates from
 * that text and not from an earlier translation.
 */
#include "common/ui/localise_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>

#include "base/qt_text.h"
#include "common/localisation.h"

namespace common::ui {
namespace {

constexpr char kDefaultCaption[] = "TagDefault";
constexpr char kFilterInstalled[] = "TagLocalised";

QString Translated(const QString& defaultText, const QString& id) {
    return base::ToQString(GetLocalMessage(base::FromQString(defaultText), base::FromQString(id)));
}

// Reads or writes the caption a widget of this kind shows.
QString CaptionOf(const QWidget* widget, bool isForm) {
    if (isForm) return widget->windowTitle();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return {};
}

void SetCaption(QWidget* widget, bool isForm, const QString& text) {
    if (isForm)
        widget->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

// Widgets with a missing or blank tag are left as they are. The first call stores the caption
// found then; a text set later by other code is replaced on the next pass by the translation of
// the stored one.
void LocaliseCaption(QWidget* widget, bool isForm) {
    const QString id = TagOf(widget);
    if (id.trimmed().isEmpty()) return;
    QVariant stored = widget->property(kDefaultCaption);
    if (!stored.isValid()) {
        stored = CaptionOf(widget, isForm);
        widget->setProperty(kDefaultCaption, stored);
    }
    SetCaption(widget, isForm, Translated(stored.toString(), id));
}

// A child of the form, so it is destroyed with it. It keeps the font of the call that created it,
// and returns false so that the form still handles the event.
class LanguageWatcher : public QObject {
  public:
    LanguageWatcher(QWidget* form, UiFont font) : QObject(form), form_(form), font_(std::move(font)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::LanguageChange) LocaliseForm(form_, font_);
        return false;
    }

  private:
    QPointer<QWidget> form_;
    UiFont font_;
};

}  // namespace

UiFont SelectUIFont() {
    FontQuery query;
    // Compares without regard to case and, on a match, writes the installed spelling back into the
    // argument.
    query.IsFontAvailable = [](std::string& face) {
        const QStringList families = QFontDatabase::families();
        for (const QString& family : families) {
            if (family.compare(QString::fromStdString(face), Qt::CaseInsensitive) == 0) {
                face = family.toStdString();
                return true;
            }
        }
        return false;
    };
    query.DesktopFace = [] { return QApplication::font().family().toStdString(); };
    const QLocale system = QLocale::system();
    // Windows language ids of the three locales whose faces are chosen by name.
    std::int32_t lcid = 0x0409;
    // Chinese outside China and Taiwan takes 0x0C04; a language not tested here keeps 0x0409.
    if (system.language() == QLocale::Japanese)
        lcid = 0x0411;
    else if (system.language() == QLocale::Korean)
        lcid = 0x0412;
    else if (system.language() == QLocale::Chinese)
        lcid = system.territory() == QLocale::China    ? 0x0804
               : system.territory() == QLocale::Taiwan ? 0x0404
                                                       : 0x0C04;
    UiFont font = ChooseUiFont(lcid, GetLocaleCharset(), query);
    // A chosen face that is not installed falls back to the desktop's own.
    std::string face = font.UIFontName;
    if (face.empty() || !query.IsFontAvailable(face)) face = query.DesktopFace();
    font.UIFontName = face;
    return font;
}

// The larger font size wins: 9 against a desktop size of 11 gives 11. A desktop font sized in
// pixels reports -1, so the given size is used.
void LocaliseForm(QWidget* form, const UiFont& font) {
    if (!form) return;
    LocaliseCaption(form, true);
    QFont uiFont(QString::fromStdString(font.UIFontName));
    // The desktop's size where it is larger, so high-resolution screens stay readable.
    uiFont.setPointSizeF(std::max<double>(font.UIFontSize, QApplication::font().pointSizeF()));
    uiFont.setBold(false);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        control->setFont(uiFont);
        LocaliseCaption(control, false);
    }
    // Without this mark each call, including those the watcher makes, would add one more watcher.
    if (!form->property(kFilterInstalled).toBool()) {
        form->setProperty(kFilterInstalled, true);
        form->installEventFilter(new LanguageWatcher(form, font));
    }
}

}  // namespace common::ui
