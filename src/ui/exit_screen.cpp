/*
 * Builds the closing window shown as the program ends: a randomly chosen appeal, a check box and a
 * link that open web pages, and a referral form whose five boxes show hint text while empty. The
 * constructor lays out the widgets, records each box with its hint in placeholders_, and installs
 * this screen as the event filter of those boxes. eventFilter then swaps each hint in and out as
 * the focus moves, and refuses blanks in the two address boxes. submitReferral reads the same
 * boxes, checks them against those hints, and passes the result to ReferralAddress. Closing the
 * window or pressing Exit ends the program.
 */
#include "exit_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs.h"
#include "link_label.h"
#include "links.h"
#include "program_identity.h"
#include "return_key.h"
#include "window_placement.h"
#include "quit_application.h"

namespace zodiara::ui {
namespace {

// Hint texts shown in the empty boxes. The same strings fill the boxes, mark an untouched box on
// focus, and reject it on submit, so changing one here changes all three uses.
const QString kYourName = QStringLiteral("Your Name");
const QString kYourEmail = QStringLiteral("Your Email Address");
const QString kYourMessage = QStringLiteral("Your Message");
const QString kFriendName = QStringLiteral("Friend's Name");
const QString kFriendEmail = QStringLiteral("Friend's Email Address");
// Fixed pixel width of the wrapped appeal label; with the layout's fixed size constraint it sets
// the window's width.
constexpr int kTextWidth = 440;

// Only the host part of the forum address, which the appeal texts and the check box label show to
// the user.
QString ForumAddress() {
    return PageUrl(WebPage::ForumHome).host();
}

// The label takes plain text, so any markup characters in the text are shown as typed.
QLabel* WrappedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

// The hint is set as the box's real text, not as a Qt placeholder. That is why eventFilter and
// submitReferral compare the text against it.
QLineEdit* Box(const QString& name, const QString& placeholder, QWidget* parent) {
    auto* box = new QLineEdit(placeholder, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

// Builds the query bytes by hand so that each value goes through toPercentEncoding. For example, a
// name "A&B" becomes taf1=A%26B instead of being split into a new pair.
QUrl ReferralAddress(const Referral& referral) {
    // The last pair is not typed by the user. It carries the program's forum page, already fully
    // encoded, so its "%" signs are encoded once more as part of a value.
    const std::pair<const char*, QString> pairs[] = {
        {"taf1", referral.name},
        {"taf2", referral.email},
        {"taf3", referral.message},
        {"taf4", referral.friendName},
        {"taf5", referral.friendEmail},
        {"taf6", PageUrl(WebPage::ProgramForumPage).toString(QUrl::FullyEncoded)},
    };
    QByteArray query;
    for (const auto& [key, value] : pairs) {
        // A separator goes before every pair except the first.
        if (!query.isEmpty()) query += '&';
        // Only unreserved characters stay as they are; every delimiter, blank, "%" and
        // non-ASCII byte of the UTF-8 form is written as %XX.
        query += key;
        query += '=';
        query += QUrl::toPercentEncoding(value);
    }
    QUrl address = PageUrl(WebPage::ReferFriend);
    // After encoding, the query holds only ASCII, so Latin-1 reads it unchanged, and StrictMode
    // keeps the %XX sequences as they are.
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return address;
}

// The forum host is filled into each text through %1, so all four texts follow
// PageUrl(WebPage::ForumHome).
QStringList ExitScreen::appeals() {
    const QString forum = ForumAddress();
    return {
        QStringLiteral("Please support the Starhall forum at %1. Visit it regularly and join "
                       "its discussions: your visits are what keep free programs like this "
                       "one maintained.").arg(forum),
        QStringLiteral("Enjoying Zodiara? Say thanks by taking part in the Starhall forum at "
                       "%1. A lively forum is what keeps free programs like this one alive.")
            .arg(forum),
        QStringLiteral("Free software needs friends. Drop in at the Starhall forum, %1, read "
                       "along, ask and answer questions: that is how this program stays "
                       "maintained.").arg(forum),
        QStringLiteral("Keep Zodiara free: visit the Starhall forum at %1 often and share your "
                       "thoughts in its discussions. Every visit helps us keep our free "
                       "programs going.").arg(forum),
    };
}

ExitScreen::ExitScreen(UserDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmNagScreen2"));
    setWindowTitle(kProgramCaption);
    setWindowIcon(ProgramIcon());
    // CustomizeWindowHint with only these hints gives a title bar with a system menu and a close
    // button, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    // The screen appears without taking activation, which is why eventFilter has to treat the
    // focus that arrives later, when the window is activated.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* title = new QLabel(kProgramCaption, this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 1.4 times the label's default point size; for example, 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);

    const QStringList texts = appeals();
    // generateDouble returns r in [0, 1), so floor(4 * r) is 0 to 3. For example, r = 0.6 gives
    // 2.4 and picks the third appeal.
    const double r = QRandomGenerator::global()->generateDouble();
    // The min with size() - 1 keeps the index inside the list should it hold fewer than four
    // texts.
    const auto k = std::min<qsizetype>(static_cast<qsizetype>(std::floor(4 * r)), texts.size() - 1);
    appeal_ = WrappedLabel(QStringLiteral("Label2"), texts.at(k), this);

    // Used as a one-shot button: visitForum unchecks it again after opening the forum.
    visit_ = new QCheckBox(
        QStringLiteral("Yes, take me to the Starhall forum at %1 now").arg(ForumAddress()), this);
    visit_->setObjectName(QStringLiteral("Check1"));

    auto* more = new QGroupBox(QStringLiteral("More Free Programs"), this);
    more->setObjectName(QStringLiteral("Frame6"));
    auto* promotion = new QLabel(
        QStringLiteral("Astrology, numerology, tarot and more: the Starhall catalogue lists "
                       "all our free programs."),
        more);
    promotion->setObjectName(QStringLiteral("Label3"));
    promotion->setWordWrap(true);
    auto* catalogue = new LinkLabel(QStringLiteral("lblGoToHome"), QStringLiteral("Visit the software catalogue"), more);
    catalogue->setWordWrap(false);
    // StrongFocus lets the catalogue link take the focus by click as well as by Tab. It replaces
    // the Tab-only policy that LinkLabel sets.
    catalogue->setFocusPolicy(Qt::StrongFocus);
    auto* moreLayout = new QVBoxLayout(more);
    moreLayout->addWidget(promotion);
    moreLayout->addWidget(catalogue);

    auto* referral = new QGroupBox(QStringLiteral("Tell A Friend About Zodiara"), this);
    name_ = Box(QStringLiteral("txtName"), kYourName, referral);
    email_ = Box(QStringLiteral("txtEmail"), kYourEmail, referral);
    message_ = new QPlainTextEdit(kYourMessage, referral);
    message_->setObjectName(QStringLiteral("txtMessage"));
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the message box instead of inserting a tab character, so the whole form can be
    // crossed with Tab.
    message_->setTabChangesFocus(true);
    // Four text lines plus 12 pixels for frame and margins; with a 16-pixel line spacing the box
    // is 76 pixels high.
    message_->setFixedHeight(message_->fontMetrics().lineSpacing() * 4 + 12);
    friendName_ = Box(QStringLiteral("txtFriendName"), kFriendName, referral);
    friendEmail_ = Box(QStringLiteral("txtFriendEmail"), kFriendEmail, referral);
    auto* submit = new QPushButton(QStringLiteral("Refer A Friend &Now"), referral);
    submit->setObjectName(QStringLiteral("cmdSubmit"));

    auto* form = new QGridLayout(referral);
    form->addWidget(name_, 0, 0);
    form->addWidget(email_, 0, 1);
    form->addWidget(message_, 1, 0, 1, 2);
    form->addWidget(friendName_, 2, 0);
    form->addWidget(friendEmail_, 2, 1);
    form->addWidget(submit, 3, 1, Qt::AlignRight);

    auto* close = new QPushButton(QStringLiteral("E&xit"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize sizes the window to its contents and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(title);
    layout->addWidget(appeal_);
    layout->addWidget(visit_);
    layout->addWidget(more);
    layout->addWidget(referral);
    layout->addLayout(buttons);

    // The keys are the five boxes as QObject pointers, matching what eventFilter receives as
    // watched.
    placeholders_ = {
        {name_, kYourName},         {email_, kYourEmail},           {message_, kYourMessage},
        {friendName_, kFriendName}, {friendEmail_, kFriendEmail},
    };
    // Only the boxes in the map get this screen as their filter, so no other widget's events reach
    // the placeholder logic.
    for (QObject* box : placeholders_.keys()) box->installEventFilter(this);

    connect(visit_, &QCheckBox::toggled, this, &ExitScreen::visitForum);
    connect(catalogue, &LinkLabel::activated, this, &ExitScreen::openCatalogue);
    connect(submit, &QPushButton::clicked, this, &ExitScreen::submitReferral);
    // Exit does not close the window first; it calls QuitApplication directly, as closeEvent does.
    connect(close, &QPushButton::clicked, this, [] { QuitApplication(); });
    PressButtonsWithReturn(*this);
    CentreOnFirstShow(*this);
}

// Returns the text of either box type, and an empty string for any other object.
QString ExitScreen::boxText(QObject* box) const {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) return multi->toPlainText();
    return {};
}

void ExitScreen::setBoxText(QObject* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
    if (auto* multi = qobject_cast<QPlainTextEdit*>(box)) multi->setPlainText(text);
}

// Only the five registered boxes are handled here. Every event except a refused blank is still
// passed on to QWidget::eventFilter.
bool ExitScreen::eventFilter(QObject* watched, QEvent* event) {
    const auto placeholder = placeholders_.constFind(watched);
    if (placeholder == placeholders_.constEnd()) return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A context menu over the box (to paste, say) is not leaving it. The focus that
        // comes with the window being activated is getting it: the first click into the
        // screen, which opens without taking the focus, may land the focus in a box.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) break;
        // The text is trimmed, so a box holding only blanks counts as empty and gets its hint back
        // on leaving, and " Your Name " still counts as the hint on entry.
        const QString trimmed = boxText(watched).trimmed();
        // Entering a box whose trimmed text equals its hint empties it, whether the code put the
        // hint there or the user typed it. Leaving an empty box writes the hint back.
        if (event->type() == QEvent::FocusIn && trimmed == *placeholder)
            setBoxText(watched, QString());
        else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
            setBoxText(watched, *placeholder);
        break;
    }
    case QEvent::KeyPress:
        // Only a key press whose text is a single blank, in one of the two address boxes, is
        // refused.
        if ((watched == email_ || watched == friendEmail_) &&
            static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
            auto* box = static_cast<QWidget*>(watched);
            // The message box takes the focus, so afterwards the focus is set back on the same
            // address box.
            dialogs_.showMessage(this, MessageIcon::Critical,
                                 QStringLiteral("Email Address Cannot Contain Space"));
            box->setFocus(Qt::OtherFocusReason);
            // Returning true drops the key, so the blank is never inserted.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitScreen::refuse(const QString& message) {
    dialogs_.showMessage(this, MessageIcon::Critical, message);
}

// Values are trimmed before every check, and the page receives them that way.
void ExitScreen::submitReferral() {
    const Referral referral{
        name_->text().trimmed(),       email_->text().trimmed(),
        message_->toPlainText().trimmed(), friendName_->text().trimmed(),
        friendEmail_->text().trimmed(),
    };
    const auto missing = [](const QString& text, const QString& placeholder) {
        return text.isEmpty() || text == placeholder;
    };
    // Only the presence of "@" and of "." is tested, in any position: "a.b@c" passes.
    const auto improper = [](const QString& address) {
        return !address.contains(u'@') || !address.contains(u'.');
    };

    // Checks run in this order, and only the first failure is reported. Two empty address boxes
    // are equal and get the distinct-addresses message. An address box still holding its hint has
    // no "@", so it is reported as not proper rather than as missing.
    if (referral.email == referral.friendEmail)
        return refuse(QStringLiteral("Please Enter Distinct Email Addresses"));
    if (improper(referral.email) || improper(referral.friendEmail))
        return refuse(QStringLiteral("Please Enter Proper Email Address"));
    if (missing(referral.name, kYourName)) return refuse(QStringLiteral("Please Enter Your Name"));
    if (missing(referral.email, kYourEmail)) return refuse(QStringLiteral("Please Enter Your Email"));
    if (missing(referral.message, kYourMessage))
        return refuse(QStringLiteral("Please Enter Your Message"));
    if (missing(referral.friendName, kFriendName))
        return refuse(QStringLiteral("Please Enter Your Friend's Name"));
    if (missing(referral.friendEmail, kFriendEmail))
        return refuse(QStringLiteral("Please Enter Your Friend's Email"));

    // On success nothing is cleared or closed: the page opens through UserDialogs and the screen
    // stays as it is.
    OpenWebPage(dialogs_, ReferralAddress(referral));
}

void ExitScreen::visitForum(bool checked) {
    // setChecked(false) below emits toggled(false), which this early return ignores, so the forum
    // opens once per check.
    if (!checked) return;
    visit_->setChecked(false);
    OpenWebPage(dialogs_, WebPage::ForumHome);
}

void ExitScreen::openCatalogue() {
    OpenWebPage(dialogs_, WebPage::SoftwareCatalogue);
}

// Accepting the close and then quitting ends the program whichever way the window is closed.
void ExitScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    QuitApplication();
}

// No parent is given, so the screen is a top-level window.
ExitScreen* ShowExitScreen(UserDialogs& dialogs) {
    auto* screen = new ExitScreen(dialogs);
    screen->show();
    return screen;
}

}  // namespace zodiara::ui
