// The about box: its texts, its links and how it closes.

#include "about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QApplication>
#include <QPushButton>

#include "links.h"
#include "program_identity.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui {
namespace {

using testing::Click;
using testing::PressKey;
using testing::ScriptedDialogs;

// Searches every QLabel inside the box, at any depth, for one whose text equals the given text
// exactly. A label holding the text inside a longer text does not count, so the expectations below
// pin each label's whole wording.
bool ShowsText(const QWidget& box, const QString& text) {
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

// Checks the box as built, before it is shown: object name, title, modality, a dialog window
// without minimize or maximize hints, the three fixed texts, the link labels and the OK button
// found by object name, and a program icon with at least one size. ASSERT_TRUE stops the test
// before any of the three found widgets is used if one is missing.
TEST(AboutBox, ShowsTheProgramItsTextsAndLinks) {
    ScriptedDialogs dialogs;
    AboutBox box(dialogs);
    EXPECT_EQ(box.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Zodiara v1.15"));
    EXPECT_TRUE(box.isModal());
    const Qt::WindowFlags flags = box.windowFlags();
    // Masking with Qt::WindowType_Mask separates the window type from the hint bits, so extra
    // hints do not change this comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);  // a dialog: no taskbar entry
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_TRUE(ShowsText(box, QStringLiteral("Zodiara v1.15")));
    EXPECT_TRUE(ShowsText(box, QStringLiteral(
        "Zodiara shows the rulership of the planets in the signs they are present in based on Western "
        "Astrology. Each planet may or may not be compatible with the sign it is present in. The "
        "placements effects the expression of the characteristics reflected by the planet.")));
    EXPECT_TRUE(ShowsText(box, QStringLiteral(
        "Home Business Opportunity. Start your own Internet business and make money online. Get this "
        "software fully branded for your website.")));

    auto* coBrand = box.findChild<QLabel*>(QStringLiteral("lblCoBrand"));
    auto* homePage = box.findChild<QLabel*>(QStringLiteral("lblHomePage"));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(coBrand && homePage && ok);
    EXPECT_EQ(coBrand->text(), QStringLiteral("Click here for more details."));
    // The home page label only has to contain the forum page's host, so it may show more than the
    // host.
    EXPECT_TRUE(homePage->text().contains(PageUrl(WebPage::ForumHome).host()));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));

    // The program icon is built into the program.
    EXPECT_FALSE(ProgramIcon().availableSizes().isEmpty());
}

// ScriptedDialogs records each opened URL instead of opening it. Each click appends its page in
// click order and shows no message, and the box stays shown until OK accepts it.
TEST(AboutBox, LinksOpenTheirPagesAndLeaveTheBoxOpen) {
    ScriptedDialogs dialogs;
    AboutBox box(dialogs);
    box.show();
    Click(box.findChild<QLabel*>(QStringLiteral("lblCoBrand")), {10, 8});
    Click(box.findChild<QLabel*>(QStringLiteral("lblHomePage")), {10, 8});
    EXPECT_EQ(dialogs.openedUrls, (std::vector<QUrl>{PageUrl(WebPage::CoBrand), PageUrl(WebPage::ForumHome)}));
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(dialogs.messages.empty());

    box.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// A link label that has the focus opens its page on Return. That key press does not reach the
// dialog's default button, so the box stays open.
TEST(AboutBox, EnterOnALinkOpensItsPageAndDoesNotCloseTheBox) {
    ScriptedDialogs dialogs;
    AboutBox box(dialogs);
    box.show();
    auto* homePage = box.findChild<QLabel*>(QStringLiteral("lblHomePage"));
    homePage->setFocus();
    PressKey(homePage, Qt::Key_Return);
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{PageUrl(WebPage::ForumHome)});
    EXPECT_TRUE(box.isVisible());
}

// OK has the focus from the start and is the default button. A click on a link leaves the
// focus there, so Return closes the box instead of opening the page a second time; only Tab
// brings a link the focus.
TEST(AboutBox, OkKeepsTheFocusWhenALinkIsClicked) {
    ScriptedDialogs dialogs;
    AboutBox box(dialogs);
    box.show();
    // Makes the box the active window, so that focus inside it is the focus the key press below is
    // sent from.
    QApplication::setActiveWindow(&box);
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* coBrand = box.findChild<QLabel*>(QStringLiteral("lblCoBrand"));
    EXPECT_EQ(box.focusWidget(), ok);
    EXPECT_TRUE(ok->isDefault());
    // A TabFocus policy lets Tab reach the label, while a mouse click on it does not take the
    // focus away from OK.
    EXPECT_EQ(coBrand->focusPolicy(), Qt::TabFocus);

    Click(coBrand, {10, 8});
    EXPECT_EQ(box.focusWidget(), ok);
    // Return goes to OK, the default button, so the box is accepted and the co-brand page is
    // opened only once.
    PressKey(box.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{PageUrl(WebPage::CoBrand)});
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zodiara::ui
