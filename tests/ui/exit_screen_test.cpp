// The exit screen: its controls, the placeholders, the e-mail key filter, the links, the
// friend referral and how the program ends from it.

#include "exit_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include "links.h"
#include "scripted_dialogs.h"
#include "test_app.h"

namespace zodiara::ui {
namespace {

using testing::Click;
using testing::PressKey;
using testing::ScriptedDialogs;
using testing::TypeText;

using Pairs = QList<std::pair<QString, QString>>;

// Each test builds a fresh ScriptedDialogs and ExitScreen. screen_ is constructed from dialogs_,
// so dialogs_ must stay declared above it, because members are built in declaration order.
class ExitScreenTest : public ::testing::Test {
protected:
    template <typename T>
    T* control(const char* name) {
        // findChild searches the whole widget tree by object name. If the control is missing, the
        // check below records a failure that names it, and nullptr is returned.
        T* found = screen_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* box(const char* name) { return control<QLineEdit>(name); }
    QPlainTextEdit* message() { return control<QPlainTextEdit>("txtMessage"); }

    // Sets each box with setText rather than typed keys, so neither the e-mail blank filter nor
    // the focus placeholders run. That is how cases can put spaces around an e-mail address.
    void fill(const QString& name, const QString& email, const QString& text, const QString& friendName,
              const QString& friendEmail) {
        box("txtName")->setText(name);
        box("txtEmail")->setText(email);
        message()->setPlainText(text);
        box("txtFriendName")->setText(friendName);
        box("txtFriendEmail")->setText(friendEmail);
    }

    // A programmatic click, with no focus change, so no placeholder is cleared or restored on the
    // way.
    void submit() { control<QPushButton>("cmdSubmit")->click(); }

    // Records message boxes and opened addresses instead of showing them. The tests read them back
    // through messages and openedUrls, and empty both with forget().
    ScriptedDialogs dialogs_;
    ExitScreen screen_{dialogs_};
};

// Turns the query into fully decoded pairs in their order, duplicates included, so the expected
// values can be written exactly as typed.
Pairs QueryOf(const QUrl& url) {
    Pairs pairs;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) pairs.append({key, value});
    return pairs;
}

TEST_F(ExitScreenTest, OpensWithItsControlsAndOneOfFourAppeals) {
    EXPECT_EQ(screen_.objectName(), QStringLiteral("frmNagScreen2"));
    EXPECT_EQ(screen_.windowTitle(), QStringLiteral("Zodiara v1.15"));
    const Qt::WindowFlags flags = screen_.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    // The mask holds both hints, so the check passes only when neither the minimise nor the
    // maximise button is asked for.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The screen opens without taking the focus, which is why the focus tests below activate it by
    // hand.
    EXPECT_TRUE(screen_.testAttribute(Qt::WA_ShowWithoutActivating));

    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Zodiara v1.15"));
    EXPECT_TRUE(control<QCheckBox>("Check1")->text().contains(PageUrl(WebPage::ForumHome).host()));
    EXPECT_TRUE(control<QGroupBox>("Frame6"));
    EXPECT_FALSE(control<QLabel>("Label3")->text().isEmpty());
    EXPECT_TRUE(control<QLabel>("lblGoToHome"));
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Your Name"));
    EXPECT_EQ(box("txtEmail")->text(), QStringLiteral("Your Email Address"));
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("Your Message"));
    EXPECT_EQ(message()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box("txtFriendName")->text(), QStringLiteral("Friend's Name"));
    EXPECT_EQ(box("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
    EXPECT_EQ(control<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    EXPECT_EQ(control<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));

    const QStringList appeals = ExitScreen::appeals();
    ASSERT_EQ(appeals.size(), 4);
    // The set drops duplicates, so a size of four means no two appeals are the same.
    EXPECT_EQ(QSet<QString>(appeals.begin(), appeals.end()).size(), 4);
    for (const QString& appeal : appeals) {
        EXPECT_TRUE(appeal.contains(QStringLiteral("Starhall forum"))) << appeal.toStdString();
        EXPECT_TRUE(appeal.contains(PageUrl(WebPage::ForumHome).host())) << appeal.toStdString();
    }
    // Whichever appeal was picked, the label shows one of the four.
    EXPECT_TRUE(appeals.contains(control<QLabel>("Label2")->text()));

    // Fixed size, whatever the appeal.
    screen_.show();
    // Checked after show(), once the layout has set the size. Equal bounds mean the window cannot
    // be resized.
    EXPECT_EQ(screen_.minimumSize(), screen_.maximumSize());
}

TEST_F(ExitScreenTest, PlaceholdersClearOnFocusAndComeBackWhenLeftEmpty) {
    screen_.show();
    screen_.activateWindow();
    // Focus and focus events reach widgets only in the active window, so the screen is made active
    // before any setFocus.
    QApplication::setActiveWindow(&screen_);
    QWidget* boxes[] = {box("txtName"), box("txtEmail"), message(), box("txtFriendName"),
                        box("txtFriendEmail")};
    const QString placeholders[] = {QStringLiteral("Your Name"), QStringLiteral("Your Email Address"),
                                    QStringLiteral("Your Message"), QStringLiteral("Friend's Name"),
                                    QStringLiteral("Friend's Email Address")};
    const auto textOf = [this](QWidget* w) {
        return w == message() ? message()->toPlainText() : static_cast<QLineEdit*>(w)->text();
    };
    // For each box in turn: tab focus clears the placeholder, three blanks are typed, and leaving
    // the box restores the placeholder because the trimmed text is empty.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(placeholders[i].toStdString());
        boxes[i]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(boxes[i]->hasFocus());
        EXPECT_EQ(textOf(boxes[i]), QString());
        TypeText(boxes[i], QStringLiteral("   "));  // blanks only: still empty when trimmed
        // In the two e-mail boxes every blank is refused with a message (see the next test), so
        // those recorded messages are dropped. The box stays empty either way.
        if (i == 1 || i == 4) dialogs_.forget();    // the e-mail boxes refuse blanks
        // Moving the focus to the button is what sends the box its focus-out.
        control<QPushButton>("cmdSubmit")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(textOf(boxes[i]), placeholders[i]);
    }

    // A placeholder with blanks around it is still the placeholder; typed text stays.
    box("txtName")->setText(QStringLiteral("  Your Name "));
    box("txtName")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box("txtName")->text(), QString());
    TypeText(box("txtName"), QStringLiteral("Ann"));
    box("txtEmail")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Ann"));
    box("txtName")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Ann"));

    // The focus that comes with activating the screen (it opens without the focus) counts;
    // a context menu over a box does not take the focus away from it.
    control<QPushButton>("cmdSubmit")->setFocus(Qt::TabFocusReason);
    // Focus that arrives with window activation clears the placeholder just as tab focus does.
    box("txtFriendName")->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(box("txtFriendName")->text(), QString());
    // A focus-out with PopupFocusReason is what a context menu causes. The box stays empty and
    // does not get its placeholder back.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box("txtFriendName"), &popupOut);
    EXPECT_EQ(box("txtFriendName")->text(), QString());
}

TEST_F(ExitScreenTest, EmailBoxesRefuseATypedBlank) {
    screen_.show();
    screen_.activateWindow();
    QApplication::setActiveWindow(&screen_);
    for (const char* name : {"txtEmail", "txtFriendEmail"}) {
        SCOPED_TRACE(name);
        QLineEdit* email = box(name);
        email->setFocus(Qt::TabFocusReason);
        dialogs_.forget();
        // Stands in for a modal message box taking the focus. The hasFocus check below then shows
        // that the screen returns the focus to the e-mail box after the message.
        dialogs_.onMessage = [&](const ScriptedDialogs::Message&) {
            control<QPushButton>("cmdClose")->setFocus();  // the message box takes the focus
        };
        TypeText(email, QStringLiteral("a b@c.d"));
        EXPECT_EQ(email->text(), QStringLiteral("ab@c.d"));
        EXPECT_EQ(dialogs_.messages, (std::vector<ScriptedDialogs::Message>{
                                         {MessageIcon::Critical, QStringLiteral("Email Address Cannot Contain Space")}}));
        EXPECT_TRUE(email->hasFocus());
        // Cleared so the hook is not left in place for the next box or for the name box below.
        dialogs_.onMessage = nullptr;
    }
    // The other boxes take blanks.
    box("txtName")->setFocus(Qt::TabFocusReason);
    dialogs_.forget();
    // The name box keeps the inner blank and raises no message.
    TypeText(box("txtName"), QStringLiteral("Ann Lee"));
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Ann Lee"));
    EXPECT_TRUE(dialogs_.messages.empty());
}

// Both a mouse click and Space open the forum and leave the box unticked, so two identical
// addresses are recorded.
TEST_F(ExitScreenTest, VisitBoxOpensTheForumAndNeverStaysTicked) {
    screen_.show();
    auto* visit = control<QCheckBox>("Check1");
    visit->click();
    EXPECT_FALSE(visit->isChecked());
    visit->setFocus();
    PressKey(visit, Qt::Key_Space);
    EXPECT_FALSE(visit->isChecked());
    EXPECT_EQ(dialogs_.openedUrls, (std::vector<QUrl>{PageUrl(WebPage::ForumHome), PageUrl(WebPage::ForumHome)}));
}

TEST_F(ExitScreenTest, CatalogueLinkOpensTheCataloguePage) {
    screen_.show();
    // The point (10, 8) lies inside the label. The link opens the catalogue and the screen stays
    // open.
    Click(control<QLabel>("lblGoToHome"), {10, 8});
    EXPECT_EQ(dialogs_.openedUrls, std::vector<QUrl>{PageUrl(WebPage::SoftwareCatalogue)});
    EXPECT_TRUE(screen_.isVisible());
}

// Each case is valid except where its refusal names the first check that fails, so the table pins
// the order. "both e-mails empty" has two equal empty addresses and is refused as not distinct
// before any @ check. "placeholders untouched" has distinct placeholder addresses, so it passes
// that check and fails the @ check. "e-mails differ only in case" is sent, so the distinctness
// comparison is case-sensitive.
TEST_F(ExitScreenTest, ReferralChecksComeInTheirOrder) {
    const QString ok1 = QStringLiteral("ann@example.org"), ok2 = QStringLiteral("bob@example.net");
    struct Case {
        const char* what;
        QString name, email, text, friendName, friendEmail;
        const char* refusal;  // nullptr: the referral is sent
    };
    const Case cases[] = {
        {"both e-mails empty", "Ann", "", "Hi", "Bob", "", "Please Enter Distinct Email Addresses"},
        {"same e-mail after trimming", "Ann", " " + ok1, "Hi", "Bob", ok1 + "  ", "Please Enter Distinct Email Addresses"},
        {"placeholders untouched", "Your Name", "Your Email Address", "Your Message", "Friend's Name",
         "Friend's Email Address", "Please Enter Proper Email Address"},
        {"e-mail without @", "Ann", "ann.example.org", "Hi", "Bob", ok2, "Please Enter Proper Email Address"},
        {"friend's e-mail without @", "Ann", ok1, "Hi", "Bob", "bob.example.net", "Please Enter Proper Email Address"},
        {"e-mail without a dot", "Ann", "ann@example", "Hi", "Bob", ok2, "Please Enter Proper Email Address"},
        {"name empty", "  ", ok1, "Hi", "Bob", ok2, "Please Enter Your Name"},
        {"name at its placeholder", " Your Name ", ok1, "Hi", "Bob", ok2, "Please Enter Your Name"},
        {"message at its placeholder", "Ann", ok1, "Your Message", "Bob", ok2, "Please Enter Your Message"},
        {"message blank", "Ann", ok1, " \n ", "Bob", ok2, "Please Enter Your Message"},
        {"friend's name at its placeholder", "Ann", ok1, "Hi", "Friend's Name", ok2, "Please Enter Your Friend's Name"},
        {"friend's name empty", "Ann", ok1, "Hi", "", ok2, "Please Enter Your Friend's Name"},
        {"e-mails differ only in case", "Ann", "Ann@Example.org", "Hi", "Bob", "ann@example.org", nullptr},
        {"everything filled", "Ann", ok1, "Hi", "Bob", ok2, nullptr},
    };
    screen_.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.name, c.email, c.text, c.friendName, c.friendEmail);
        // forget() also empties openedUrls, which is why an accepted case expects exactly one
        // address even after earlier accepted cases.
        dialogs_.forget();
        submit();
        if (c.refusal) {
            EXPECT_EQ(dialogs_.messages,
                      (std::vector<ScriptedDialogs::Message>{{MessageIcon::Critical, QString::fromUtf8(c.refusal)}}));
            EXPECT_TRUE(dialogs_.openedUrls.empty());
        } else {
            EXPECT_TRUE(dialogs_.messages.empty());
            EXPECT_EQ(dialogs_.openedUrls.size(), 1u);
        }
        // Nothing the user typed is lost.
        EXPECT_EQ(box("txtName")->text(), c.name);
        EXPECT_EQ(message()->toPlainText(), c.text);
        EXPECT_TRUE(screen_.isVisible());
    }
}

TEST_F(ExitScreenTest, ReturnPressesTheFocusedButton) {
    screen_.show();
    fill(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Hi"), QStringLiteral("Bob"),
         QStringLiteral("bob@example.net"));
    auto* send = control<QPushButton>("cmdSubmit");
    send->setFocus(Qt::TabFocusReason);
    // Return activates the focused button, which sends the referral once with no messages.
    PressKey(send, Qt::Key_Return);
    EXPECT_EQ(dialogs_.openedUrls.size(), 1u);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ExitScreenTest, ReferralAddressCarriesTheTrimmedValuesInOrder) {
    screen_.show();
    fill(QStringLiteral("  Ann Lee "), QStringLiteral("ann@example.org"), QStringLiteral("Try this!\n"),
         QStringLiteral("Bob"), QStringLiteral(" bob@example.net"));
    submit();
    ASSERT_EQ(dialogs_.openedUrls.size(), 1u);
    const QUrl sent = dialogs_.openedUrls[0];
    // Without its query, the address is exactly the refer-a-friend page.
    EXPECT_EQ(sent.adjusted(QUrl::RemoveQuery), PageUrl(WebPage::ReferFriend));
    EXPECT_EQ(QueryOf(sent), (Pairs{{"taf1", "Ann Lee"},
                                    {"taf2", "ann@example.org"},
                                    {"taf3", "Try this!"},
                                    {"taf4", "Bob"},
                                    {"taf5", "bob@example.net"},
                                    {"taf6", PageUrl(WebPage::ProgramForumPage).toString()}}));

    // Sending again sends the same.
    submit();
    ASSERT_EQ(dialogs_.openedUrls.size(), 2u);
    EXPECT_EQ(dialogs_.openedUrls[1], sent);
}

TEST_F(ExitScreenTest, WhatTheUserTypesCannotSplitOrAlterTheQuery) {
    // Left as typed, "&", "=" and "#" would start new pairs or cut the address short,
    // "+" would read as a blank and "%" as an escape.
    const QString name = QStringLiteral("Tom & Jerry");
    const QString email = QStringLiteral("t+o=m@ex%41mple.org");
    const QString text = QStringLiteral("50% off & more #1 = café, naïve + Zoë\nsecond line");
    const QString friendName = QStringLiteral("A&B=C#D");
    const QString friendEmail = QStringLiteral("ö@ä.de");
    screen_.show();
    fill(name, email, text, friendName, friendEmail);
    submit();
    ASSERT_EQ(dialogs_.openedUrls.size(), 1u);
    const QUrl sent = dialogs_.openedUrls[0];
    EXPECT_EQ(QueryOf(sent), (Pairs{{"taf1", name},
                                    {"taf2", email},
                                    {"taf3", text},
                                    {"taf4", friendName},
                                    {"taf5", friendEmail},
                                    {"taf6", PageUrl(WebPage::ProgramForumPage).toString()}}));
    // What the browser gets: six pairs, nothing but escapes outside the unreserved set.
    const QByteArray query = sent.query(QUrl::FullyEncoded).toLatin1();
    // Six pairs need exactly five separators and six equals signs. Any extra would mean a typed
    // "&" or "=" leaked through unescaped.
    EXPECT_EQ(query.count('&'), 5) << query.constData();
    EXPECT_EQ(query.count('='), 6) << query.constData();
    // No "+" and no space appear, so blanks are sent as %20 and a typed "+" as %2B.
    EXPECT_FALSE(query.contains('#') || query.contains('+') || query.contains(' ')) << query.constData();
    // "Tom & Jerry" becomes Tom%20%26%20Jerry. In the e-mail, "%41" becomes %2541: the percent
    // sign itself is escaped, so the receiver cannot decode it into a letter.
    EXPECT_TRUE(query.startsWith("taf1=Tom%20%26%20Jerry&taf2=t%2Bo%3Dm%40ex%2541mple.org&")) << query.constData();
    // The "#" typed in the message stays inside taf3 and starts no fragment.
    EXPECT_TRUE(sent.fragment().isEmpty());
    EXPECT_EQ(QString::fromLatin1(sent.toEncoded()), sent.toString(QUrl::FullyEncoded));
}

// The program ends from the exit screen: the event loop started by the test returns 0, and
// every window, the exit screen included, is closed.
int RunUntilQuit(const std::function<void()>& action) {
    // Posted with a zero delay, so the action runs only once exec() below has started the event
    // loop.
    QTimer::singleShot(0, action);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // a stuck loop fails, not hangs
    // Returns the code passed to exit(). 0 comes from the screen ending the program, 99 from the
    // timeout above.
    return QApplication::exec();
}

TEST_F(ExitScreenTest, ExitButtonEndsTheProgram) {
    // A second top-level window shows that ending from the exit screen closes every window, not
    // only the screen itself.
    QWidget other;
    other.show();
    screen_.show();
    EXPECT_EQ(RunUntilQuit([this] { control<QPushButton>("cmdClose")->click(); }), 0);
    EXPECT_FALSE(screen_.isVisible());
    EXPECT_FALSE(other.isVisible());
}

TEST_F(ExitScreenTest, CloseBoxEndsTheProgram) {
    screen_.show();
    // Closing the window itself, as the title bar's close box does, ends the program with the same
    // code 0 as the Exit button.
    EXPECT_EQ(RunUntilQuit([this] { screen_.close(); }), 0);
    EXPECT_FALSE(screen_.isVisible());
}

}  // namespace
}  // namespace zodiara::ui
