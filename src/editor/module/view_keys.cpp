#include "editor/module/view_keys.h"

#include <QKeyEvent>

namespace editor::module {
namespace {

// The X key codes of the digit row, 1 to 9 and then 0: Shift+digit is matched by place, so that
// it does not depend on what the layout puts on the shifted key.
constexpr quint32 kScanDigitOne = 10;
constexpr quint32 kScanDigitZero = 19;

int DigitByPlace(quint32 scanCode) {
    if (scanCode < kScanDigitOne || scanCode > kScanDigitZero) return 0;
    return scanCode == kScanDigitZero ? '0' : static_cast<int>('1' + (scanCode - kScanDigitOne));
}

}  // namespace

int EngineKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Escape:
            return engine::kKeyEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return engine::kKeyEnter;
        case Qt::Key_Left:
            return engine::kKeyLeft;
        case Qt::Key_Up:
            return engine::kKeyUp;
        case Qt::Key_Right:
            return engine::kKeyRight;
        case Qt::Key_Down:
            return engine::kKeyDown;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F11) return engine::kKeyF1 + (key - Qt::Key_F1);
    // Qt's codes of the capitals and digits are their characters.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    return DigitByPlace(event.nativeScanCode());
}

engine::Modifiers EngineModifiers(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers() & ~Qt::KeypadModifier;
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

bool ViewTakesFirst(const QKeyEvent& event) {
    const int code = EngineKeyCode(event);
    const engine::Modifiers m = EngineModifiers(event);
    if (m.Control || m.Alt) return false;
    return code == engine::kKeyEscape || (code >= engine::kKeyF1 && code <= engine::kKeyF11);
}

}  // namespace editor::module
