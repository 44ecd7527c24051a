// The main window: a fresh window, its menus and links, the input checks driven through
// the real controls, the calculation end to end, Back, and the location lookup.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>

#include "chart/zones.h"
#include "common/worked_birth.h"
#include "run/run.h"
#include "links.h"
#include "reading_view.h"
#include "window_fixture.h"

namespace zodiara::ui::testing {
namespace {

using zodiara::BirthData;
using zodiara::FormValues;

// One character of the reading as shown, with its weight and colour. Paragraph breaks
// are '\n' and carry no attributes.
struct ShownChar {
    QChar c;
    bool bold = false;
    QColor colour;
};

// Walks the document block by block and each block fragment by fragment. Every character gets its
// fragment's weight and foreground colour, and any weight at or above Bold counts as bold.
std::vector<ShownChar> ShownReading(const QTextDocument& doc) {
    std::vector<ShownChar> out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A break goes before every block except the first, so n blocks give n − 1 breaks.
        if (block != doc.begin()) out.push_back({QLatin1Char('\n'), false, {}});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QChar c : fragment.text())
                out.push_back({c, format.fontWeight() >= QFont::Bold, format.foreground().color()});
        }
    }
    return out;
}

// Expects the document to hold exactly the recorded runs, in order, each with its bold
// and colour, and nothing else.
void ExpectShowsRuns(const QTextDocument& doc, const std::vector<zodiara::TextRun>& runs) {
    // Matches the shown characters one by one against the runs' texts, checking bold and colour as
    // well. ASSERT stops at the first mismatch, so a shifted text gives one failure rather than a
    // flood.
    const std::vector<ShownChar> shown = ShownReading(doc);
    std::size_t at = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        QString text = QString::fromStdString(runs[r].text);
        // The document splits paragraphs on a line break, so a CRLF in a run appears as a single
        // '\n'.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The run's palette colour becomes the RGB triple the document uses, for comparison with
        // the shown QColor.
        const zodiara::Rgb rgb = *zodiara::PaletteRgb(runs[r].colour);
        for (const QChar c : text) {
            ASSERT_LT(at, shown.size()) << "reading ends inside run " << r << ": " << runs[r].text;
            const ShownChar& s = shown[at++];
            ASSERT_EQ(s.c, c) << "run " << r << ": " << runs[r].text;
            // Paragraph breaks carry no attributes, so only their character is compared.
            if (c == QLatin1Char('\n')) continue;
            ASSERT_EQ(s.bold, runs[r].bold) << "run " << r << ": " << runs[r].text;
            ASSERT_EQ(s.colour, QColor(rgb.r, rgb.g, rgb.b)) << "run " << r << ": " << runs[r].text;
        }
    }
    // The reading ends with a line break, which leaves one empty paragraph and nothing else.
    EXPECT_EQ(at, shown.size()) << "the reading holds more than the recorded runs";
}

// The same form through the core alone.
zodiara::RecordingSink CoreReading(const FormValues& form, zodiara::ChartState& state) {
    zodiara::RecordingSink sink;
    // An empty optional from the core means the run was accepted. The sink holds the runs it
    // wrote.
    EXPECT_FALSE(zodiara::RunCalculation(form, state, sink).has_value());
    return sink;
}

// Uses WindowTest's window, scripted dialogs and helpers unchanged.
class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, FreshWindowHasItsCaptionListsAndDefaults) {
    EXPECT_EQ(window.objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zodiara v1.15"));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window has a fixed size";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(panelInFront(), entryPanel());
    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), QStringLiteral("Personal Details"));
    EXPECT_EQ(child<QGroupBox>("Frame2")->title(), QStringLiteral("Zodiara"));

    const struct {
        const char* name;
        int count;
        const char* first;
        const char* last;
    } lists[] = {
        {"cboDate", 31, "1", "31"},
        {"cboMonth", 12, "January", "December"},
        {"cboYear", 150, "1901", "2050"},
        {"cboHour", 24, "0", "23"},
        {"cboMinute", 60, "0", "59"},
        {"cboTimeZone", 71, "Alaska/Hawaii Daylight Time,AHDT,-9.0", "Yukon War Time,YWT,-8.0"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        QComboBox* combo = list(l.name);
        EXPECT_EQ(combo->count(), l.count);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->itemText(0), QLatin1String(l.first));
        EXPECT_EQ(combo->itemText(combo->count() - 1), QLatin1String(l.last));
        EXPECT_FALSE(combo->isEditable());
    }
    // This entry is written with blanks after its commas, unlike the first and last entries, and
    // the list keeps it as written.
    EXPECT_EQ(list("cboTimeZone")->itemText(11), QStringLiteral("Azores Time, AT, -2.0"));
    // The number lists share one width, whatever the length of their longest item.
    for (const char* name : {"cboYear", "cboHour", "cboMinute"})
        EXPECT_EQ(list(name)->width(), list("cboDate")->width()) << name;
    EXPECT_EQ(list("cboMinute")->itemText(7), QStringLiteral("7"));

    // The option names are used as they stand: optLatSouth_1 is North and optLongEast_0 is East,
    // and these are the defaults.
    EXPECT_TRUE(option("optLatSouth_1")->isChecked());   // North
    EXPECT_FALSE(option("optLatSouth_0")->isChecked());  // South
    EXPECT_TRUE(option("optLongEast_0")->isChecked());   // East
    EXPECT_FALSE(option("optLongEast_1")->isChecked());  // West
    EXPECT_EQ(dst()->checkState(), Qt::Unchecked);
    for (const char* name : {"txtName", "txtLatD", "txtLatM", "txtLonD", "txtLonM", "txtCity", "txtState", "txtCountry"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    // Three characters at most by typing; a value put in by the program is taken whole.
    for (const char* name : {"txtLatD", "txtLatM", "txtLonD", "txtLonM"}) {
        QLineEdit* b = box(name);
        b->clear();
        b->setFocus();
        // The three-character limit stops typing only: "1234" typed keeps "123", while setText
        // keeps all four.
        TypeText(b, QStringLiteral("1234"));
        EXPECT_EQ(b->text(), QStringLiteral("123")) << name;
        b->setText(QStringLiteral("1234"));
        EXPECT_EQ(b->text(), QStringLiteral("1234")) << name;
    }

    // A fresh window hands the run North and East.
    const FormValues form = window.formValues();
    EXPECT_TRUE(form.northSelected);
    EXPECT_TRUE(form.eastSelected);
    EXPECT_EQ(form.daylightSaving, zodiara::CheckState::Unchecked);
}

TEST_F(MainWindowTest, ControlsCarryTheirCaptionsAndAccessibleNames) {
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"Command1", "Click here to find Latitude && Longitude"},
        {"cmdCalculate", "&Get My Zodiara Reading"},
        {"cmdOpen", "&Open Previously Saved Reading"},
        {"cmdChart", "Cha&rt"},
        {"cmdSave", "&Save"},
        {"cmdBack", "&Back"},
    };
    // In a caption, "&&" shows a literal ampersand and a single "&" marks the access key.
    for (const auto& b : buttons) EXPECT_EQ(button(b.name)->text(), QLatin1String(b.caption)) << b.name;
    // Removing "&" compares the visible words whatever letter carries the access key.
    EXPECT_EQ(dst()->text().remove(QLatin1Char('&')), QStringLiteral("Daylight Saving Time"));
    EXPECT_EQ(option("optLatSouth_0")->text().remove(QLatin1Char('&')), QStringLiteral("South"));
    EXPECT_EQ(option("optLatSouth_1")->text().remove(QLatin1Char('&')), QStringLiteral("North"));
    EXPECT_EQ(option("optLongEast_0")->text().remove(QLatin1Char('&')), QStringLiteral("East"));
    EXPECT_EQ(option("optLongEast_1")->text().remove(QLatin1Char('&')), QStringLiteral("West"));
    EXPECT_EQ(option("optLatSouth_0")->parentWidget()->objectName(), QStringLiteral("Frame3"));
    EXPECT_EQ(option("optLongEast_0")->parentWidget()->objectName(), QStringLiteral("Frame4"));

    // Every field is announced by name, and every labelled field is reached by its label.
    const struct {
        const char* name;
        const char* accessible;
    } fields[] = {
        {"txtName", "Name"}, {"cboMonth", "Birthday month"}, {"cboDate", "Birthday day"},
        {"cboYear", "Birthday year"}, {"cboHour", "Time Of Birth hour"}, {"cboMinute", "Time Of Birth minute"},
        {"cboTimeZone", "Time Zone"}, {"txtLatD", "Latitude degrees"}, {"txtLatM", "Latitude minutes"},
        {"txtLonD", "Longitude degrees"}, {"txtLonM", "Longitude minutes"}, {"txtCity", "City"},
        {"txtState", "State"}, {"txtCountry", "Country"},
    };
    QStringList buddies;
    // Collects the name of every widget some label leads to.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy()) buddies << label->buddy()->objectName();
    for (const auto& f : fields) {
        QWidget* w = child<QWidget>(f.name);
        EXPECT_EQ(w->accessibleName(), QLatin1String(f.accessible)) << f.name;
    }
    // Only these fields need a label of their own. Controls such as cboDate or txtLatM are not
    // checked for one.
    for (const char* name : {"txtName", "cboMonth", "cboHour", "cboTimeZone", "txtLatD", "txtLonD", "txtCity",
                             "txtState", "txtCountry"})
        EXPECT_TRUE(buddies.contains(QLatin1String(name))) << name << " has no label leading to it";
}

TEST_F(MainWindowTest, TabOrderFollowsTheForm) {
    const QStringList expected = {
        "txtName", "cboDate", "cboMonth", "cboYear", "cboHour", "cboMinute", "cboTimeZone", "txtLatD", "txtLatM",
        "txtLonD", "txtLonM", "txtCity", "txtState", "txtCountry", "cmdCalculate", "optLatSouth_0",
        "optLatSouth_1", "optLongEast_0", "optLongEast_1", "chkDST", "Command1", "cmdOpen"};
    QStringList seen;
    QWidget* w = box("txtName");
    // Follows the focus chain from the name box and records each expected name the first time it
    // appears, skipping other widgets. The guard ends the walk if the chain loops without reaching
    // them all.
    for (int guard = 0; guard < 500 && seen.size() < expected.size(); ++guard, w = w->nextInFocusChain())
        if (expected.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
    // The comparison includes order, so any swap in the tab order fails.
    EXPECT_EQ(seen, expected);
}

// "Chart of This Moment" on a fixed clock in the system's zone (TZ): the form takes the local
// date and time and the list entry with the offset in force, as the atlas picks it (the
// daylight-saving entry itself, the box clear). Instants either side of New York's change to
// daylight saving on 8 March 2026 at 07:00 UT (02:00 EST became 03:00 EDT), Berlin in summer
// under the list's older name (CEST is CED), a zone the list has no entry for (Kathmandu,
// UTC+5:45: date and time only), and what leaves the form alone: an unknown zone, a year
// past the form's.
TEST_F(MainWindowTest, ChartOfThisMomentFillsTheFormFromTheClock) {
    const QByteArray oldTz = qgetenv("TZ");
    // Puts TZ back as it was, or unsets it if it was never set; isNull tells unset from empty.
    const auto restore = qScopeGuard([&] { oldTz.isNull() ? qunsetenv("TZ") : qputenv("TZ", oldTz); });
    // Builds a UTC instant from calendar fields for the injected clock.
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return std::chrono::sys_days{std::chrono::year{y} / mo / d} + std::chrono::hours{h} + std::chrono::minutes{mi};
    };
    // -1 for a name the zone list lacks, which the cases read as "leave the zone alone".
    const auto zoneOf = [](const char* name) { return ZoneIndexOf(name).value_or(-1); };
    const struct {
        const char* tz;
        std::chrono::system_clock::time_point now;
        const char* date;  // day, month, year, hour, minute as the lists show them
        int zone;          // -1: left as it was
        // Worked values: New York at 06:59 UT is 01:59 EST, and at 07:00 UT the clock reads 03:00
        // EDT, with the minute shown as "0". Berlin at 12:30 UT is 14:30. Kathmandu at 23:59 UT is
        // 05:44 the next day.
        const char* message;
    } cases[] = {
        {"America/New_York", utc(2026, 3, 8, 6, 59), "8 March 2026 1:59", zoneOf("Eastern Standard Time,EST,-5.0"), ""},
        {"America/New_York", utc(2026, 3, 8, 7, 0), "8 March 2026 3:0", zoneOf("Eastern Daylight Time,EDT,-4.0"), ""},
        {":Europe/Berlin", utc(2026, 7, 1, 12, 30), "1 July 2026 14:30", zoneOf("Central European Daylight,CED,+2.0"), ""},
        {"Asia/Kathmandu", utc(2026, 1, 31, 23, 59), "1 February 2026 5:44", -1, "No entry of the time zone list"},
        {"Nowhere/Atlantis", utc(2026, 1, 1, 0, 0), "", -1, "names no time zone"},
        {"UTC", utc(2051, 1, 1, 0, 0), "", -1, "outside the years the form takes"},
    };
    // Without these guards, a missing entry would give -1, be read as "left as it was", and the
    // case would pass wrongly.
    ASSERT_GE(cases[0].zone, 0);
    ASSERT_GE(cases[1].zone, 0);
    ASSERT_GE(cases[2].zone, 0) << "the list's name for Central European summer time";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        window.setFormValues(zodiara::testing::WorkedBirthForm());
        // Ticking daylight saving first shows whether choosing an entry clears it.
        dst()->setChecked(true);
        const FormValues before = window.formValues();
        dialogs.messages.clear();
        qputenv("TZ", c.tz);
        // A fixed instant stands in for the current time, so the result does not depend on when
        // the test runs.
        window.setClock([&c] { return c.now; });
        window.findChild<QAction*>(QStringLiteral("mnuChartOfThisMoment"))->trigger();
        const FormValues after = window.formValues();
        // An empty date means the form must stay exactly as it was.
        if (*c.date == '\0') {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(QStringLiteral("%1 %2 %3 %4:%5")
                          .arg(list("cboDate")->currentText(), list("cboMonth")->currentText(), list("cboYear")->currentText(),
                               list("cboHour")->currentText(), list("cboMinute")->currentText()),
                      QString::fromUtf8(c.date));
            EXPECT_EQ(after.zoneIndex, c.zone >= 0 ? c.zone : before.zoneIndex);
            // Choosing an entry clears the box, since the daylight entry already holds the extra
            // hour. Where no entry is chosen, the box stays ticked.
            EXPECT_EQ(dst()->isChecked(), c.zone < 0);  // kept where the zone is left as it was
            EXPECT_EQ(after.name, before.name);
            EXPECT_EQ(after.latDegText, before.latDegText);
            EXPECT_EQ(panelInFront(), entryPanel());
        }
        if (*c.message == '\0') {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(dialogs.messages[0].text.contains(QLatin1String(c.message))) << dialogs.messages[0].text.toStdString();
        }
    }
}

TEST_F(MainWindowTest, MenusHoldEveryItem) {
    QMenuBar* bar = window.menuBar();
    const struct {
        const char* name;
        const char* text;
    } items[] = {
        {"mnuCalculate", "Get My Natal &Chart"}, {"mnuChart", "Cha&rt"},
        {"mnuPrecise", "&Precise Positions"},    {"mnuChartOfThisMoment", "Chart of This &Moment"},
        {"mnuFileSep", ""},                      {"mnuExit", "&Exit"},
        {"mnuOnline", "&Online Help"},           {"mnuVisit", "&Visit Us Online"},
        {"mnuHelpSep1", ""},                     {"mnuUpdate", "Check for Software &Update"},
        {"mnuHelpSep2", ""},                     {"mnuAbout", "&About Software"},
        {"mnuDonate", "Donate"},                 {"mnuMakeMoney", "Make Money &Online"},
    };
    for (const auto& item : items) {
        auto* action = window.findChild<QAction*>(QLatin1String(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QLatin1String(item.text)) << item.name;
    }
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QMenu* help = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_TRUE(file && help);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(help->title(), QStringLiteral("&Help"));
    QStringList fileItems, helpItems, topItems;
    for (QAction* a : file->actions()) fileItems << a->objectName();
    for (QAction* a : help->actions()) helpItems << a->objectName();
    // Donate is an action on the bar itself, not a menu, so its own object name is taken.
    for (QAction* a : bar->actions()) topItems << (a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(fileItems,
              (QStringList{"mnuCalculate", "mnuPrecise", "mnuChart", "mnuChartOfThisMoment", "mnuFileSep", "mnuExit"}));
    EXPECT_EQ(helpItems, (QStringList{"mnuOnline", "mnuVisit", "mnuHelpSep1", "mnuUpdate", "mnuHelpSep2", "mnuAbout"}));
    EXPECT_EQ(topItems, (QStringList{"mnuFile", "mnuHelp", "mnuDonate"}));
    auto* makeMoney = window.findChild<QAction*>(QStringLiteral("mnuMakeMoney"));
    // Make Money Online exists as an action but is hidden and disabled.
    EXPECT_FALSE(makeMoney->isVisible());
    EXPECT_FALSE(makeMoney->isEnabled());
}

TEST_F(MainWindowTest, WebItemsAndLinkLabelsOpenTheirPages) {
    const struct {
        const char* name;
        WebPage page;
    } menuItems[] = {
        {"mnuOnline", WebPage::OnlineHelp}, {"mnuVisit", WebPage::ForumHome},
        {"mnuUpdate", WebPage::Download},   {"mnuDonate", WebPage::Donate},
    };
    for (const auto& item : menuItems) {
        // Cleared each pass, so openedUrls holds only the page this item opened.
        dialogs.forget();
        window.findChild<QAction*>(QLatin1String(item.name))->trigger();
        EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{PageUrl(item.page)}) << item.name;
    }
    const struct {
        const char* name;
        WebPage page;
    } labels[] = {
        {"Label8", WebPage::ForumHome},
        {"lblCobrand", WebPage::CoBrand},
        {"lblFullBrand", WebPage::FullyBranded},
    };
    for (const auto& l : labels) {
        dialogs.forget();
        // Clicking a link label opens its page through the same dialogs object as the menu items.
        Click(child<QLabel>(l.name));
        EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{PageUrl(l.page)}) << l.name;
    }
    EXPECT_TRUE(child<QLabel>("lblCobrand")->text().startsWith(
        "Co-brand this software for your site. Increase loyalty and traffic to your site."));
    EXPECT_TRUE(child<QLabel>("lblCobrand")->text().endsWith("Click Here for more info on co-branding."));
    EXPECT_EQ(child<QLabel>("lblFullBrand")->text(),
              "Home Business Opportunity. Start your own Internet business and make money online. Get this "
              "software fully branded for your website. Click here for more details.");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Online Help opens the manual installed with the program when there is one, the web page
// otherwise.
TEST_F(MainWindowTest, HelpOpensTheInstalledManualWhenThereIsOne) {
    QTemporaryDir data;
    const QByteArray home = qgetenv("XDG_DATA_HOME"), dirs = qgetenv("XDG_DATA_DIRS");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    });
    // Points both data paths into a temporary directory, so the lookup depends on this test alone.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.filePath(QStringLiteral("share"))));
    QAction* help = window.findChild<QAction*>(QStringLiteral("mnuOnline"));

    // With no manual there yet, Online Help opens the web page.
    help->trigger();
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{PageUrl(WebPage::OnlineHelp)});

    const QString manual = data.filePath(QStringLiteral("share/zodiara/manual/index.html"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(manual).path()));
    QFile page(manual);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // An empty file is enough, since only the manual's presence is checked.
    page.close();
    dialogs.forget();
    help->trigger();
    EXPECT_EQ(dialogs.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(manual)});
}

TEST_F(MainWindowTest, AboutShowsTheAboutBoxAndExitClosesTheWindow) {
    QString shown;
    // The about box runs modally and blocks trigger(). A zero-delay timer queued beforehand runs
    // inside its event loop, records its name and closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = box->objectName();
            box->close();
        }
    });
    window.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("frmAbout"));
    EXPECT_TRUE(window.isVisible());

    // Exit hides the window without asking any question.
    window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.questions.empty()) << "closing asks nothing";
}

// The input checks, in their order: each case breaks one thing in an otherwise valid form.
class InputCheckTest;
// One broken field: the lambda breaks it, and the remaining fields give the expected message, its
// icon, where the focus goes and which option, if any, gets checked.
struct CheckCase {
    const char* label;
    std::function<void(InputCheckTest&)> breakIt;
    const char* message;
    MessageIcon icon;
    const char* focus;     // the field that gets the focus, or nullptr (focus stays)
    const char* selected;  // the option button the check selects, or nullptr
};

// Test listings name a case by its label, not by its bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.label; }

// The table's lambdas are not members, so the fixture's protected helpers are wrapped here in
// public ones.
class InputCheckTest : public WindowTest, public ::testing::WithParamInterface<CheckCase> {
public:
    // A few helpers the table uses; the fixture's own helpers are protected.
    void clearBox(const char* name) { box(name)->clear(); }
    void noDirection(const char* a, const char* b) {
        // A checked auto-exclusive radio button cannot be unchecked, so exclusivity is turned off
        // to clear both options and then turned back on.
        for (QRadioButton* o : {option(a), option(b)}) o->setAutoExclusive(false), o->setChecked(false);
        for (QRadioButton* o : {option(a), option(b)}) o->setAutoExclusive(true);
    }
    // The month is chosen by index, counted from 0 for January, so 1 is February and 3 is April.
    // Day and year are chosen by their text.
    void date(int monthIndex, const char* day, const char* year) {
        list("cboMonth")->setCurrentIndex(monthIndex);
        pick("cboDate", QLatin1String(day));
        pick("cboYear", QLatin1String(year));
    }
};

TEST_P(InputCheckTest, RejectedRunShowsTheMessageAndChangesNothing) {
    const CheckCase& c = GetParam();
    // A valid run followed by Back leaves a chart state and a reading that the rejected run below
    // must not touch.
    enterWorkedBirth();
    button("cmdCalculate")->click();
    ASSERT_TRUE(dialogs.messages.empty());
    button("cmdBack")->click();
    const BirthData birthBefore = window.chartState().birth;
    const QString readingBefore = window.readingView()->toHtml();

    c.breakIt(*this);
    // The focus starts on the button, so that "focus stays" can be checked.
    button("cmdCalculate")->setFocus();
    // Captured after breaking the form, so that only what the check itself changes shows up.
    const FormValues formBefore = window.formValues();
    button("cmdCalculate")->click();

    const auto message = dialogs.onlyMessage();
    EXPECT_EQ(message.text, QLatin1String(c.message));
    EXPECT_EQ(message.icon, c.icon);
    EXPECT_EQ(window.focusWidget()->objectName(), QLatin1String(c.focus ? c.focus : "cmdCalculate"));
    // A check that selects an option changes the form, so the form comparison is skipped for it.
    if (c.selected) {
        EXPECT_TRUE(option(c.selected)->isChecked()) << c.selected;
    } else {
        EXPECT_EQ(window.formValues(), formBefore) << "the check changed the form";
    }
    EXPECT_EQ(window.chartState().birth, birthBefore);
    EXPECT_EQ(window.readingView()->toHtml(), readingBefore);
    EXPECT_EQ(panelInFront(), entryPanel());
}

// The cases run in the order of the checks. The two date messages differ only in the blank before
// "!". 1901 is no leap year, and April has 30 days.
const CheckCase kCheckCases[] = {
    {"NoName", [](InputCheckTest& t) { t.clearBox("txtName"); },
     "Please Enter Your Name", MessageIcon::Critical, "txtName", nullptr},
    {"NoLatDeg", [](InputCheckTest& t) { t.clearBox("txtLatD"); },
     "Please Enter Degree of Latitude", MessageIcon::Critical, "txtLatD", nullptr},
    {"NoLatMin", [](InputCheckTest& t) { t.clearBox("txtLatM"); },
     "Please Enter Minutes of Latitude", MessageIcon::Critical, "txtLatM", nullptr},
    {"NoLonDeg", [](InputCheckTest& t) { t.clearBox("txtLonD"); },
     "Please Enter Degree of Longitude", MessageIcon::Critical, "txtLonD", nullptr},
    {"NoLonMin", [](InputCheckTest& t) { t.clearBox("txtLonM"); },
     "Please Enter Minute of Longitude", MessageIcon::Critical, "txtLonM", nullptr},
    {"NoCity", [](InputCheckTest& t) { t.clearBox("txtCity"); },
     "Please Enter Your City name", MessageIcon::Critical, "txtCity", nullptr},
    {"NoState", [](InputCheckTest& t) { t.clearBox("txtState"); },
     "Please Enter Your State name", MessageIcon::Critical, "txtState", nullptr},
    {"NoCountry", [](InputCheckTest& t) { t.clearBox("txtCountry"); },
     "Please Enter Your Country name", MessageIcon::Critical, "txtCountry", nullptr},
    {"NoLatitudeDirection",
     [](InputCheckTest& t) { t.noDirection("optLatSouth_0", "optLatSouth_1"); },
     "Please Select Direction For The Latitude", MessageIcon::Critical, nullptr, "optLatSouth_0"},
    {"NoLongitudeDirection",
     [](InputCheckTest& t) { t.noDirection("optLongEast_0", "optLongEast_1"); },
     "Please Select Direction For The Longitude", MessageIcon::Critical, nullptr, "optLongEast_0"},
    {"February29In1901", [](InputCheckTest& t) { t.date(1, "29", "1901"); },
     "Please Enter Correct Date Or Month!", MessageIcon::Information, nullptr, nullptr},
    {"April31", [](InputCheckTest& t) { t.date(3, "31", "1980"); },
     "Please Enter Correct Date Or Month !", MessageIcon::Information, nullptr, nullptr},
};

// Each instance is named by its case's label.
INSTANTIATE_TEST_SUITE_P(EveryCheck, InputCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, EmptyFormShowsOnlyTheNameMessage) {
    button("cmdCalculate")->setFocus();
    // Checks stop at the first failure, so an empty form gives only the name message.
    EXPECT_FALSE(window.validateInput());
    EXPECT_EQ(dialogs.onlyMessage().text, QStringLiteral("Please Enter Your Name"));
    EXPECT_EQ(window.focusWidget(), box("txtName"));
}

TEST_F(MainWindowTest, ValidDatesAndABlankNamePass) {
    enterWorkedBirth();
    // Only an empty name is refused; a lone blank passes.
    box("txtName")->setText(QStringLiteral(" "));
    for (const char* year : {"2000", "1904"}) {
        // 2000 is a leap year as a multiple of 400, and so is 1904 as a multiple of 4.
        list("cboMonth")->setCurrentIndex(1);
        pick("cboDate", "29");
        pick("cboYear", QLatin1String(year));
        EXPECT_TRUE(window.validateInput()) << "29 February " << year;
    }
    list("cboMonth")->setCurrentIndex(2);
    pick("cboDate", "31");
    EXPECT_TRUE(window.validateInput()) << "31 March";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, WorkedRunShowsTheReadingOfTheCore) {
    enterWorkedBirth();
    button("cmdCalculate")->click();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_EQ(panelInFront(), readingPanel());
    EXPECT_TRUE(window.isReadingShown());

    zodiara::ChartState core;
    // The same form is run through the core with a fresh state, and the window must match its
    // birth data, positions and every run.
    const zodiara::RecordingSink expected = CoreReading(window.formValues(), core);
    EXPECT_EQ(window.chartState().birth, core.birth);
    EXPECT_EQ(window.chartState().result.BodyPositions, core.result.BodyPositions);
    ExpectShowsRuns(*window.readingView()->document(), expected.runs());

    const BirthData& b = window.chartState().birth;
    EXPECT_EQ(b.Name, "Ada Lovelace");
    EXPECT_EQ(b.Month, 7);
    EXPECT_EQ(b.Day, 15);
    EXPECT_EQ(b.Year, 1980);
    EXPECT_EQ(b.ZoneHoursText, "5");
    EXPECT_EQ(b.IsNorth, zodiara::kTrue);
    EXPECT_EQ(b.IsEast, zodiara::kFalse);
    EXPECT_EQ(b.IsDaylightSaving, zodiara::kFalse);
    const QString text = window.readingView()->toPlainText();
    // Three headlines the worked birth is known to give.
    for (const char* headline : {"Mars is in Libra Detriment", "Uranus is in Scorpio Exaltation", "Pluto is in Libra Fall"})
        EXPECT_TRUE(text.contains(QLatin1String(headline))) << headline;
}

TEST_F(MainWindowTest, BackKeepsTheEntriesAndASecondRunRewritesTheReading) {
    enterWorkedBirth();
    const FormValues typed = window.formValues();
    button("cmdCalculate")->click();
    ASSERT_TRUE(window.isReadingShown());
    const QString firstReading = window.readingView()->toPlainText();

    button("cmdBack")->click();
    EXPECT_EQ(panelInFront(), entryPanel());
    EXPECT_EQ(window.formValues(), typed);
    // Back hides the reading without clearing it.
    EXPECT_EQ(window.readingView()->toPlainText(), firstReading) << "Back leaves the reading as it was";

    // Another birth: every trace of the first reading goes.
    pick("cboMonth", QStringLiteral("January"));
    pick("cboYear", QStringLiteral("1950"));
    // The menu item runs the same path as the button. ExpectShowsRuns then shows that nothing of
    // the first reading remains.
    window.findChild<QAction*>(QStringLiteral("mnuCalculate"))->trigger();
    ASSERT_TRUE(window.isReadingShown());
    zodiara::ChartState core;
    const zodiara::RecordingSink second = CoreReading(window.formValues(), core);
    ExpectShowsRuns(*window.readingView()->document(), second.runs());
    EXPECT_NE(window.readingView()->toPlainText(), firstReading);

    // The menu item and the button give the same reading.
    button("cmdBack")->click();
    const QString byMenu = window.readingView()->toHtml();
    button("cmdCalculate")->click();
    EXPECT_EQ(window.readingView()->toHtml(), byMenu);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, RejectedRunFromTheReadingBringsTheFieldToTheFront) {
    enterWorkedBirth();
    button("cmdCalculate")->click();
    ASSERT_TRUE(window.isReadingShown());
    const QString reading = window.readingView()->toHtml();
    FormValues f = window.formValues();
    f.name.clear();
    // setFormValues goes around the key filters, so the empty name reaches the check.
    window.setFormValues(f);  // as an opened file with an empty name line does
    window.findChild<QAction*>(QStringLiteral("mnuCalculate"))->trigger();
    EXPECT_EQ(dialogs.onlyMessage().text, QStringLiteral("Please Enter Your Name"));
    // The check runs from the reading panel, so the entry panel is brought forward to show the
    // field.
    EXPECT_EQ(panelInFront(), entryPanel()) << "the field to correct is shown";
    EXPECT_EQ(window.focusWidget(), box("txtName"));
    EXPECT_EQ(window.readingView()->toHtml(), reading);
}

TEST_F(MainWindowTest, AccessKeyGetsTheReading) {
    enterWorkedBirth();
    QApplication::setActiveWindow(&window);
    // G is the access key of "&Get My Zodiara Reading". The click is animated, so the reading
    // comes later, and the country box does not receive the letter.
    PressKey(box("txtCountry"), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return window.isReadingShown(); }));  // the button is clicked visibly
    EXPECT_EQ(box("txtCountry")->text(), QStringLiteral("USA"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Return and Enter press the button that has the focus, as Space does.
TEST_F(MainWindowTest, ReturnAndEnterPressTheFocusedButton) {
    enterWorkedBirth();
    QApplication::setActiveWindow(&window);
    box("txtCountry")->setFocus(Qt::TabFocusReason);
    // Tab from the country box reaches the calculate button in the tab order.
    PressKey(box("txtCountry"), Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), button("cmdCalculate"));
    PressKey(button("cmdCalculate"), Qt::Key_Return);
    EXPECT_TRUE(window.isReadingShown());
    EXPECT_TRUE(dialogs.messages.empty());

    button("cmdBack")->click();
    button("cmdOpen")->setFocus(Qt::TabFocusReason);
    // Keypad Enter on the open button starts one file request, as Return and Space would.
    PressKey(button("cmdOpen"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(MainWindowTest, AccessKeyOpensASavedReading) {
    QApplication::setActiveWindow(&window);
    // O is the access key of "&Open Previously Saved Reading", and the animated click asks for a
    // file.
    PressKey(box("txtName"), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return !dialogs.fileRequests.empty(); }));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests.front().title, QStringLiteral("Select the source file"));
}

TEST_F(MainWindowTest, FormValuesGoBackIntoTheControls) {
    const FormValues f{
        .name = "Grace",
        .monthIndex = 11,
        .dayIndex = 30,
        .dayText = "31",
        .yearText = "2050",
        .hourText = "23",
        .minuteText = "59",
        .zoneIndex = 70,
        .latDegText = "95",
        .latMinText = "75",
        .lonDegText = "1",
        .lonMinText = "2",
        .southSelected = false,
        .northSelected = false,  // neither direction: only possible from outside
        .eastSelected = false,
        .westSelected = true,
        .daylightSaving = zodiara::CheckState::Grayed,
        .city = " a ",
        .state = "b",
        .country = "",
    };
    window.setFormValues(f);
    EXPECT_EQ(window.formValues(), f);

    // Entries the lists do not have leave their selections as they were.
    FormValues odd = f;
    // All values are out of range: month 12 against indices 0 to 11, zone 71 against 0 to 70, day
    // "32", year "1900" before 1901, hour "x" and an empty minute. Each list keeps its earlier
    // selection, so the form reads back as f.
    odd.monthIndex = 12;
    odd.zoneIndex = 71;
    odd.dayText = "32";
    odd.yearText = "1900";
    odd.hourText = "x";
    odd.minuteText = "";
    window.setFormValues(odd);
    EXPECT_EQ(window.formValues(), f);
}

TEST_F(MainWindowTest, GrayedDaylightSavingCountsAsOn) {
    enterWorkedBirth();
    dst()->setCheckState(Qt::PartiallyChecked);
    button("cmdCalculate")->click();
    // A partly checked box counts as daylight saving on.
    EXPECT_EQ(window.chartState().birth.IsDaylightSaving, zodiara::kTrue);
    // A click of the user leaves the three-state mode behind: checked, then unchecked.
    button("cmdBack")->click();
    // Trace: from partly checked, the first click checks the box, the second unchecks it and the
    // third checks it again, with no partial state in between.
    dst()->click();
    dst()->click();
    EXPECT_EQ(dst()->checkState(), Qt::Unchecked);
    dst()->click();
    EXPECT_EQ(dst()->checkState(), Qt::Checked);
}

TEST_F(MainWindowTest, LocationLookupNeedsTheWholePlace) {
    std::vector<LocationRequest> requests;
    window.setLocationSearch([&](const LocationRequest& r) { requests.push_back(r); });
    const struct {
        const char* city;
        const char* state;
        const char* country;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "NY", "USA", "Please Enter City", "txtCity"},
        {"", "", "", "Please Enter City", "txtCity"},
        {"New York", "", "USA", "Please Enter State", "txtState"},
        {"New York", "NY", "", "Please Enter Country", "txtCountry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.forget();
        box("txtCity")->setText(QLatin1String(c.city));
        box("txtState")->setText(QLatin1String(c.state));
        box("txtCountry")->setText(QLatin1String(c.country));
        button("cmdCalculate")->setFocus();
        // Each missing part brings one message and puts the focus on its box, and no request goes
        // out.
        button("Command1")->click();
        EXPECT_EQ(dialogs.onlyMessage(), (ScriptedDialogs::Message{MessageIcon::Critical, QLatin1String(c.message)}));
        EXPECT_EQ(window.focusWidget(), box(c.focus));
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(MainWindowTest, LocationLookupHandsOverThePlaceAsTyped) {
    enterWorkedBirth();
    box("txtCity")->setText(QStringLiteral(" Pune"));
    box("txtState")->setText(QStringLiteral("Maharashtra "));
    box("txtCountry")->setText(QStringLiteral("India"));
    // Without a search hook, the click does nothing and shows nothing.
    button("Command1")->click();  // no search component: nothing at all happens
    EXPECT_TRUE(dialogs.messages.empty());

    std::vector<LocationRequest> requests;
    window.setLocationSearch([&](const LocationRequest& r) { requests.push_back(r); });
    button("Command1")->click();
    ASSERT_EQ(requests.size(), 1u);
    const LocationRequest& r = requests.front();
    // The typed values are joined with one blank each and keep their own blanks: " Pune", then
    // "Maharashtra ", then "India" give two blanks before "India".
    EXPECT_EQ(r.phrase, QStringLiteral(" Pune Maharashtra  India Latitude Longitude"));
    EXPECT_EQ(r.siteAddress, PageUrl(WebPage::ForumHome).toString());
    EXPECT_EQ(r.city, QStringLiteral(" Pune"));
    EXPECT_EQ(r.year, 1980);
    EXPECT_EQ(r.month, 7);
    EXPECT_EQ(r.day, 15);
    EXPECT_EQ(r.hour, 10);
    EXPECT_EQ(r.minute, 30);

    // The chosen place fills the coordinates, both directions and the zone; DST goes off.
    dst()->setChecked(true);
    // The choice fills degrees, minutes, both directions and the zone index, and unticks daylight
    // saving.
    r.usePlace({.latDeg = 18, .latMin = 31, .north = true, .lonDeg = 73, .lonMin = 51, .east = true, .zoneIndex = 34,
                .name = "Pune", .country = "India", .timeZone = "Asia/Kolkata"});
    const FormValues f = window.formValues();
    EXPECT_EQ(f.latDegText, "18");
    EXPECT_EQ(f.latMinText, "31");
    EXPECT_EQ(f.lonDegText, "73");
    EXPECT_EQ(f.lonMinText, "51");
    EXPECT_TRUE(f.northSelected && !f.southSelected);
    EXPECT_TRUE(f.eastSelected && !f.westSelected);
    EXPECT_EQ(f.zoneIndex, 34);
    EXPECT_EQ(f.daylightSaving, zodiara::CheckState::Unchecked);

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(child<QLabel>("lblZoneNotice")->isVisible());

    // No zone entry has the place's clock: the zone stays for the user to choose, and the
    // user is told so; South and West are set.
    button("cmdCalculate")->setFocus();
    // An index of -1 keeps the current zone (34), while the coordinates and directions still
    // change. Each such choice brings one Information message naming the place, and the focus
    // moves to the zone list.
    r.usePlace({.latDeg = 27, .latMin = 42, .north = true, .lonDeg = 85, .lonMin = 19, .east = true,
                .zoneIndex = -1, .name = "Kathmandu", .country = "Nepal", .timeZone = "Asia/Kathmandu"});
    r.usePlace({.latDeg = 33, .latMin = 52, .north = false, .lonDeg = 151, .lonMin = 12, .east = false,
                .zoneIndex = -1, .name = "Nowhere", .country = {}, .timeZone = {}});
    const FormValues g = window.formValues();
    EXPECT_EQ(g.zoneIndex, 34);
    EXPECT_TRUE(g.southSelected && !g.northSelected);
    EXPECT_TRUE(g.westSelected && !g.eastSelected);
    EXPECT_EQ(g.lonDegText, "151");
    EXPECT_EQ(dialogs.messages,
              (std::vector<ScriptedDialogs::Message>{
                  {MessageIcon::Information, "No entry of the time zone list has the clock of Kathmandu at this "
                                             "date and time. Please choose the time zone."},
                  {MessageIcon::Information, "No entry of the time zone list has the clock of Nowhere at this "
                                             "date and time. Please choose the time zone."}}));
    EXPECT_EQ(window.focusWidget(), list("cboTimeZone"));
}

// After a place was used, the notice beside the zone list says when the form's clock (the
// zone entry, plus an hour for daylight saving) is not the place's at the form's date and
// time. It changes nothing in the form.
TEST_F(MainWindowTest, ZoneNoticeWatchesTheClockOfTheUsedPlace) {
    enterWorkedBirth();  // 15 July 1980, 10:30, Eastern Standard Time
    pick("cboMonth", QStringLiteral("January"));
    QLabel* notice = child<QLabel>("lblZoneNotice");
    EXPECT_FALSE(notice->isVisible());
    std::vector<LocationRequest> requests;
    window.setLocationSearch([&](const LocationRequest& r) { requests.push_back(r); });
    button("Command1")->click();
    ASSERT_EQ(requests.size(), 1u);
    // The used place comes with this entry, which matches New York in January, so no notice shows
    // yet.
    const int est = list("cboTimeZone")->findText(QStringLiteral("Eastern Standard Time,EST,-5.0"));
    requests.front().usePlace({.latDeg = 40, .latMin = 43, .north = true, .lonDeg = 74, .lonMin = 0, .east = false,
                               .zoneIndex = est, .name = "New York", .country = "United States of America",
                               .timeZone = "America/New_York"});
    EXPECT_FALSE(notice->isVisible()) << "EST is New York's clock in January";

    const QString july = QStringLiteral("New York on 15 July 1980 keeps UTC-4:00 (daylight time), ");
    const struct {
        const char* step;
        std::function<void()> act;
        QString shown;  // empty: no notice
    } steps[] = {
        {"summer date", [&] { pick("cboMonth", QStringLiteral("July")); }, july + "not UTC-5:00."},
        {"daylight saving ticked", [&] { dst()->setChecked(true); }, {}},
        {"daylight entry as well", [&] { pick("cboTimeZone", QStringLiteral("Eastern Daylight Time,EDT,-4.0")); },
         july + "not UTC-3:00."},
        {"daylight entry alone", [&] { dst()->setChecked(false); }, {}},
        {"back to winter", [&] { pick("cboMonth", QStringLiteral("January")); },
         "New York on 15 January 1980 keeps UTC-5:00 (standard time), not UTC-4:00."},
        {"the hour before the clocks went forward",
         [&] {
             pick("cboMonth", QStringLiteral("April"));
             pick("cboDate", QStringLiteral("27"));
             pick("cboHour", QStringLiteral("1"));
         },
         "New York on 27 April 1980 keeps UTC-5:00 (standard time), not UTC-4:00."},
        {"the half hour the clocks skipped", [&] { pick("cboHour", QStringLiteral("2")); },
         "1980-04-27 02:30 does not exist in America/New_York: clocks went from 02:00 to 03:00 "
         "(UTC-5:00 to UTC-4:00)"},
        {"the hour after", [&] { pick("cboHour", QStringLiteral("3")); }, {}},
        {"coordinates typed by the user end the watch",
         [&] {
             pick("cboMonth", QStringLiteral("January"));
             // Coordinates typed by the user end the watch, and later changes do not bring it
             // back.
             type("txtLatD", QStringLiteral("1"));
         },
         {}},
        {"and it stays ended", [&] { pick("cboYear", QStringLiteral("1990")); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(notice->isVisible(), !step.shown.isEmpty());
        if (!step.shown.isEmpty()) {
            EXPECT_EQ(notice->text(), step.shown);
        }
    }
    // Only the user changed the form.
    EXPECT_EQ(list("cboTimeZone")->currentText(), QStringLiteral("Eastern Daylight Time,EDT,-4.0"));
    EXPECT_FALSE(dst()->isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace zodiara::ui::testing
