// The link label: what activates it and what does not.

#include "link_label.h"

#include <gtest/gtest.h>

#include "test_app.h"

namespace zodiara::ui {
namespace {

using testing::PressKey;
using testing::SendMouse;

// Builds one shown, focused label, 200 by 20 pixels, and counts its activated signal.
// ProcessEvents lets the show and the focus take effect before any input is sent.
struct Counted {
    LinkLabel label{QStringLiteral("lblTest"), QStringLiteral("Visit the forum")};
    int activations = 0;
    Counted() {
        QObject::connect(&label, &LinkLabel::activated, [this] { ++activations; });
        label.resize(200, 20);
        label.show();
        label.setFocus();
        testing::ProcessEvents();
    }
};

TEST(LinkLabel, SpaceAndEnterActivateItOtherKeysDoNot) {
    const struct {
        const char* what;
        int key;
        int activations;
    } cases[] = {
        {"Space", Qt::Key_Space, 1},  {"Return", Qt::Key_Return, 1}, {"keypad Enter", Qt::Key_Enter, 1},
        {"a letter", Qt::Key_A, 0},   {"Escape", Qt::Key_Escape, 0},
    };
    for (const auto& c : cases) {
        // A fresh label for each case keeps one case's count out of the next.
        Counted counted;
        PressKey(&counted.label, c.key);
        EXPECT_EQ(counted.activations, c.activations) << c.what;
    }
}

// The press is always at (10, 8), inside the 20-pixel height. Only the release point and the
// button vary: a release at y 80 lies below the label, and a right button never activates it.
TEST(LinkLabel, OnlyALeftButtonReleasedOverItActivatesIt) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint releasedAt;
        int activations;
    } cases[] = {
        {"left click", Qt::LeftButton, {10, 8}, 1},
        {"released outside", Qt::LeftButton, {10, 80}, 0},
        {"right click", Qt::RightButton, {10, 8}, 0},
    };
    for (const auto& c : cases) {
        Counted counted;
        SendMouse(&counted.label, QEvent::MouseButtonPress, {10, 8}, c.button);
        SendMouse(&counted.label, QEvent::MouseButtonRelease, c.releasedAt, c.button);
        EXPECT_EQ(counted.activations, c.activations) << c.what;
    }
}

}  // namespace
}  // namespace zodiara::ui
