/*
 * Builds the modal about dialog and runs it. The dialog holds the program icon, a bold enlarged
 * title, two wrapped paragraphs, two link labels and a default OK button, in a fixed-size layout.
 * Each link's activation goes to a slot that opens its web page through the shared UserDialogs and
 * leaves the box open. OK accepts the dialog. ShowAboutBox builds the box on the stack and blocks
 * in exec until the user closes it.
 */
#include "about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs.h"
#include "link_label.h"
#include "links.h"
#include "program_identity.h"
#include "return_key.h"
#include "window_placement.h"

namespace zodiara::ui {
namespace {

const QString kDescription = QStringLiteral(
    "Zodiara shows the rulership of the planets in the signs they are present in based on "
    "Western Astrology. Each planet may or may not be compatible with the sign it is present "
    "in. The placements effects the expression of the characteristics reflected by the planet.");
const QString kBusiness = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website.");
const QString kCoBrandLink = QStringLiteral("Click here for more details.");
constexpr int kTextWidth = 380;

// Plain text format shows the strings literally rather than as rich text. Word wrap together with
// the fixed 380-pixel width makes the long paragraphs break into several lines instead of widening
// the dialog.
QLabel* TextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

}  // namespace

AboutBox::AboutBox(UserDialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kProgramCaption);
    // CustomizeWindowHint replaces the platform's default title-bar buttons, so only the title,
    // the system menu and the close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = new QLabel(kProgramCaption, this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 1.4 times the label's default size; a 9-point font becomes 12.6 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);

    auto* coBrand = new LinkLabel(QStringLiteral("lblCoBrand"), kCoBrandLink, this);
    // Only the host part of the forum page's URL is shown in the link text, not the full address.
    const QString forum = PageUrl(WebPage::ForumHome).host();
    auto* homePage =
        new LinkLabel(QStringLiteral("lblHomePage"), QStringLiteral("Visit the Starhall forum at %1").arg(forum), this);
    // The links take the focus by Tab only: a click leaves it on OK, so that Return closes
    // the box instead of opening the page again.
    for (LinkLabel* link : {coBrand, homePage}) link->setWordWrap(false);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is the one pressed when Return is hit anywhere in the dialog.
    ok->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(TextLabel(kDescription, this));
    text->addSpacing(8);
    text->addWidget(TextLabel(kBusiness, this));
    text->addWidget(coBrand);
    text->addSpacing(8);
    text->addWidget(homePage);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize gives the dialog exactly its layout's size hint, so the user cannot resize it
    // and the fixed-width labels set its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(coBrand, &LinkLabel::activated, this, &AboutBox::openCoBrand);
    connect(homePage, &LinkLabel::activated, this, &AboutBox::openForum);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Focus starts on OK, so a keypress on opening goes to OK rather than to a link.
    ok->setFocus(Qt::OtherFocusReason);
    PressButtonsWithReturn(*this);
    CentreOnFirstShow(*this);
}

// Opens the page through the shared dialogs object; the about box itself stays open.
void AboutBox::openCoBrand() {
    OpenWebPage(dialogs_, WebPage::CoBrand);
}

void AboutBox::openForum() {
    OpenWebPage(dialogs_, WebPage::ForumHome);
}

void ShowAboutBox(QWidget* parent, UserDialogs& dialogs) {
    // The box lives only for this call: exec runs a local event loop until the dialog is accepted
    // or closed, and the box is destroyed on return.
    AboutBox box(dialogs, parent);
    box.exec();
}

}  // namespace zodiara::ui
