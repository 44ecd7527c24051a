#pragma once
// Shared set-up of the window tests: one QApplication for the test program (on the
// offscreen platform unless another is asked for), and keyboard and mouse input sent to
// real widgets the way the windowing system delivers it.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Exported by QtGui; lets a window's shortcuts (access keys, menu keys) see a key first.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace zodiara::ui::testing {

class QtApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zodiara_ui_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

inline void ProcessEvents() {
    QCoreApplication::processEvents();
}

// Lets the event loop run until the condition holds or the time is up; true if it held.
template <class Condition>
bool WaitUntil(Condition condition, int milliseconds = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The text a key types without modifiers, as a keyboard driver reports it.
inline QString KeyText(int key, Qt::KeyboardModifiers mods) {
    switch (key) {
        case Qt::Key_Backspace: return QStringLiteral("\b");
        case Qt::Key_Tab: return QStringLiteral("\t");
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Escape: return QStringLiteral("\x1b");
        case Qt::Key_Delete: return QStringLiteral("\x7f");
        default: break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (mods & Qt::ControlModifier) return QString(QChar(key - Qt::Key_A + 1));
        const char c = static_cast<char>(key - Qt::Key_A + ((mods & Qt::ShiftModifier) ? 'A' : 'a'));
        return QString(QLatin1Char(c));
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
    return {};  // arrows, Home, End and the like type nothing
}

// Presses and releases one key on a widget: the window's shortcuts get it first, then the
// widget (and its event filters). text defaults to what the key types.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     QString text = QString(QChar(0xFFFF))) {
    if (text == QString(QChar(0xFFFF))) text = KeyText(key, mods);
    if (qt_sendShortcutOverrideEvent(widget, 0, key, mods, text)) return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(widget, &release);
}

// The texts of the actions of the pop-up menu that `open` brings up (closed again at once);
// empty when none comes up.
inline QStringList PopupMenuAfter(const std::function<void()>& open) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (const QAction* action : popup->actions()) texts << action->text();
            popup->close();
        }
    });
    open();
    QCoreApplication::processEvents();
    return texts;
}

// Types a text character by character, each as its own key.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        int key = c.toUpper().unicode();
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (c.isLetter() && c.isUpper()) mods = Qt::ShiftModifier;
        if (c.unicode() > 0x7e) key = Qt::Key_unknown;
        PressKey(widget, key, mods, QString(c));
    }
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at = {5, 5}) {
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

}  // namespace zodiara::ui::testing
