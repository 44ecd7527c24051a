// Where the windows appear: centred when first shown, and left where the user puts them.

#include "window_placement.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "test_app.h"

namespace zodiara::ui {
namespace {

TEST(WindowPlacement, CentresOnTheFirstShowOnly) {
    QWidget window;
    window.resize(300, 200);
    CentreOnFirstShow(window);
    window.show();
    testing::ProcessEvents();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 2);

    window.move(screen.topLeft() + QPoint(10, 10));
    window.hide();
    window.show();
    testing::ProcessEvents();
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(10, 10));
}

}  // namespace
}  // namespace zodiara::ui
