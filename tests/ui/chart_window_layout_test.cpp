// The Chart window on a 1024 x 768 screen: the wheel gets room beside the table (which
// scrolls), the splitter between them stays where the user leaves it, the cusp table under
// the dignities, and Shift+F10 on the tables.

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include "chart_texts.h"
#include "chart_window.h"
#include "wheel_view.h"
#include "window_fixture.h"

namespace zodiara::ui::testing {
namespace {

// Fixture for the Chart window's layout tests: each test opens the window on the worked birth
// through the main form's buttons and then looks up its parts by object name.
class ChartWindowLayoutTest : public WindowTest {
protected:
    // Fills in the worked birth, calculates, then opens the chart. A missing window is recorded as
    // a failure and returned as null, so every caller asserts on the result before using it.
    ChartWindow* openChart() {
        enterWorkedBirth();
        button("cmdCalculate")->click();
        button("cmdChart")->click();
        ProcessEvents();
        ChartWindow* chart = window.chartWindow();
        EXPECT_NE(chart, nullptr);
        return chart;
    }
    template <class T>
    static T* in(const QWidget* w, const char* name) {
        // Looks the child up by object name. A miss is logged with that name and comes back as
        // null, which leaves the test to stop on it.
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(ChartWindowLayoutTest, DefaultWindowGivesTheWheelRoomAndTheTableScrolls) {
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    // Sizes are read only after the window is shown and pending events have run, because layouts
    // settle only then.
    ASSERT_TRUE(WaitUntil([chart] { return chart->isVisible(); }));
    ProcessEvents();
    EXPECT_LE(chart->width(), 1024);
    EXPECT_LE(chart->height(), 768);
    auto* wheel = qobject_cast<WheelView*>(chart->wheel());
    ASSERT_NE(wheel, nullptr);
    EXPECT_GE(wheel->wheelRect().width(), 360.0);
    // The table is narrower than its columns: it scrolls.
    auto* table = in<QTableView>(chart, "tblDignities");
    // A scroll range above zero means the columns are wider than the view, so the table scrolls
    // rather than squeezing the wheel.
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(table->viewport()->width(), 0);
}

TEST_F(ChartWindowLayoutTest, SplitterStaysWhereTheUserLeftIt) {
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    ProcessEvents();
    auto* splitter = in<QSplitter>(chart, "splChart");
    // Handle 1 lies between the splitter's two panes, since a QSplitter never shows handle 0.
    QWidget* handle = splitter->handle(1);
    const QPoint middle(handle->width() / 2, handle->height() / 2);
    SendMouse(handle, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    // Dragging the handle 120 pixels to the left shrinks the first pane, leaving sizes that differ
    // from a fresh window's.
    SendMouse(handle, QEvent::MouseMove, middle + QPoint(-120, 0), Qt::LeftButton);
    SendMouse(handle, QEvent::MouseButtonRelease, middle + QPoint(-120, 0), Qt::LeftButton);
    ProcessEvents();
    const QList<int> moved = splitter->sizes();
    ASSERT_EQ(moved.size(), 2);
    chart->close();
    // Delivers deferred deletes so the closed window is actually destroyed. The reopened one is
    // then new, and its sizes can only come from what the old one left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessEvents();

    button("cmdChart")->click();
    ProcessEvents();
    ChartWindow* again = window.chartWindow();
    ASSERT_NE(again, nullptr);
    ProcessEvents();
    EXPECT_EQ(in<QSplitter>(again, "splChart")->sizes(), moved);
}

// The cusps of the system chosen, houses 1-6 beside 7-12, as the window's other places are
// written; the copied text has them too.
TEST_F(ChartWindowLayoutTest, CuspTableUnderTheDignities) {
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    chart->chooseHouseSystem(HouseSystem::Placidus);
    ASSERT_TRUE(chart->details().has_value());
    const auto& cusps = chart->details()->houses->cuspsDeg;
    const QAbstractItemModel* model = in<QTableView>(chart, "tblCusps")->model();
    ASSERT_EQ(model->rowCount(), 6);
    for (int house = 1; house <= 12; ++house) {
        // Houses 1–6 fill columns 0–1 and houses 7–12 fill columns 2–3. For example, house 8 gives
        // row (8−1)%6 = 1 and column 2.
        const int row = (house - 1) % 6, column = house > 6 ? 2 : 0;
        EXPECT_EQ(model->index(row, column).data().toString(), QString::number(house));
        EXPECT_EQ(model->index(row, column + 1).data().toString(), ZodiacPlaceText(cusps[std::size_t(house - 1)]))
            << house;
        EXPECT_TRUE(chart->chartText().contains(QStringLiteral("\nCusp %1\t%2\n").arg(house).arg(
            ZodiacPlaceText(cusps[std::size_t(house - 1)]))))
            << house;
    }
    // The first cusp is the Ascendant, the tenth the Midheaven.
    EXPECT_TRUE(in<QLabel>(chart, "lblAscendant")->text().startsWith(model->index(0, 1).data().toString()));
    // House 10 sits at row (10−1)%6 = 3 in column 2, so its cusp text is in column 3.
    EXPECT_TRUE(in<QLabel>(chart, "lblMidheaven")->text().startsWith(model->index(3, 3).data().toString()));
}

TEST_F(ChartWindowLayoutTest, ShiftF10OpensTheTablesContextMenu) {
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    for (const char* name : {"tblDignities", "tblCusps"}) {
        auto* table = in<QTableView>(chart, name);
        table->setFocus();
        // With a current cell set, the keyboard menu has a place to open from. Each table must
        // offer only Copy.
        table->setCurrentIndex(table->model()->index(1, 1));
        EXPECT_EQ(PopupMenuAfter([table] { PressKey(table, Qt::Key_F10, Qt::ShiftModifier); }),
                  QStringList{QStringLiteral("&Copy")})
            << name;
    }
}

}  // namespace
}  // namespace zodiara::ui::testing
