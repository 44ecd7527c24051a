#include "key_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "dialogs.h"

namespace zodiara::ui {
namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kDelete = 127;

}  // namespace

bool IsAllowedCharacter(KeyFilterKind kind, char32_t code) {
    if (code == kBackspace || code == kDelete) return true;
    switch (kind) {
        case KeyFilterKind::Letters:
            return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || code == U' ';
        case KeyFilterKind::Digits:
            return code >= U'0' && code <= U'9';
    }
    return false;
}

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    // Tab and Shift+Tab move the focus between the fields; they are not typed into a box.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;

    // Ctrl with a letter types a control character; Ctrl+Alt (AltGr on some keyboards)
    // types the character it shows. Access keys never get here: the window takes them first.
    const Qt::KeyboardModifiers mods = event.modifiers();
    const QString text = event.text();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(key - Qt::Key_A + 1);
        if (!text.isEmpty() && text.at(0).unicode() < 32) return text.at(0).unicode();
        return std::nullopt;  // Ctrl with an arrow, Home, End...
    }
    const QList<uint> codes = text.toUcs4();
    if (codes.isEmpty()) return std::nullopt;  // arrows, Home, End, function keys
    return static_cast<char32_t>(codes.first());
}

bool IsMenuOrShortcutKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods.testFlag(Qt::MetaModifier)) return true;
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier);
}

QString RefusedKeyMessage(KeyFilterKind kind) {
    return kind == KeyFilterKind::Letters ? QStringLiteral("Please enter only letters")
                                          : QStringLiteral("Please enter only numbers");
}

KeyFilter::KeyFilter(KeyFilterKind kind, UserDialogs& dialogs, QObject* parent)
    : QObject(parent), kind_(kind), dialogs_(dialogs) {}

void KeyFilter::watch(QWidget* box) {
    box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box) return false;

    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The window's menus and shortcuts had the key first (as a shortcut override); one
        // they left is not typed either: the box neither inserts its text nor complains.
        if (IsMenuOrShortcutKey(key)) return !key.text().isEmpty();
        const auto code = TypedCharacter(key);
        if (!code || IsAllowedCharacter(kind_, *code)) return false;
        refuse(box);
        return true;
    }

    // Characters composed by an input method (accented letters, for example) are typed
    // too; a composition that holds a refused character is dropped as a whole.
    if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        const QList<uint> codes = input->commitString().toUcs4();
        for (const uint c : codes) {
            if (IsAllowedCharacter(kind_, c)) continue;
            QInputMethodEvent cancelled;  // ends the composition without inserting anything
            QCoreApplication::sendEvent(box, &cancelled);
            refuse(box);
            return true;
        }
    }
    return false;
}

void KeyFilter::refuse(QWidget* box) {
    dialogs_.showMessage(box->window(), MessageIcon::Critical, RefusedKeyMessage(kind_));
    // The letters filter hands the focus back to its box; the digits filter leaves it be.
    if (kind_ == KeyFilterKind::Letters) box->setFocus(Qt::OtherFocusReason);
}

}  // namespace zodiara::ui
