#pragma once
// Keystroke filters of the entry form's text boxes. Every key that types a character is
// checked against the box's character set; a refused key inserts nothing and the user is
// told what the box takes. Navigation keys (arrows, Home, End, Tab) type no character and
// are left alone, and access keys are taken by the window before the box sees them. Text
// that arrives without a keystroke (pasted with the mouse, dropped) is not filtered.

#include <QObject>
#include <QString>
#include <optional>

class QKeyEvent;
class QWidget;

namespace zodiara::ui {

class UserDialogs;

enum class KeyFilterKind {
    Letters,  // A-Z, a-z, blank, backspace, delete
    Digits,   // 0-9, backspace, delete
};

// Whether a character code belongs to the filter's set.
bool IsAllowedCharacter(KeyFilterKind kind, char32_t code);

// The character code a key press types, or nothing for a key that types no character.
// Ctrl with a letter types its control character (Ctrl+V is 22).
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

// Whether a key press belongs to the menus and shortcuts rather than to the box: Alt
// (without Ctrl, which with Alt types what AltGr shows on some keyboards) or Meta, with any
// key. Such a key is neither checked nor typed.
bool IsMenuOrShortcutKey(const QKeyEvent& event);

// The message shown for a refused key.
QString RefusedKeyMessage(KeyFilterKind kind);

class KeyFilter final : public QObject {
    Q_OBJECT
public:
    KeyFilter(KeyFilterKind kind, UserDialogs& dialogs, QObject* parent = nullptr);

    // Filters the keys typed into the box from now on.
    void watch(QWidget* box);

    KeyFilterKind kind() const { return kind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(QWidget* box);

    KeyFilterKind kind_;
    UserDialogs& dialogs_;
};

}  // namespace zodiara::ui
