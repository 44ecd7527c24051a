// The keystroke filters of the entry form's eight text boxes, typed into the real boxes.

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "key_filter.h"
#include "window_fixture.h"

namespace zodiara::ui::testing {
namespace {

// Probes each set at the edges of its ranges. Codes 8 and 127 (the Backspace and Delete
// characters) pass both filters. A blank (32) passes only the letters filter. Codes 48 and 57
// bound the digits, and 65–90 and 97–122 bound the letters. Their outside neighbours (47, 58, 64,
// 91, 96, 123) pass neither filter, and neither do 13, 22 and 0. Neither set takes a Latin-1
// letter or a non-ASCII digit, so both sets stay within ASCII.
TEST(KeyFilterSets, BoundariesOfTheCharacterSets) {
    const struct {
        char32_t code;
        bool letter;
        bool digit;
    } cases[] = {
        {8, true, true},     {127, true, true},   {32, true, false},  {13, false, false},
        {22, false, false},  {0, false, false},   {47, false, false}, {48, false, true},
        {57, false, true},   {58, false, false},  {64, false, false}, {65, true, false},
        {90, true, false},   {91, false, false},  {96, false, false}, {97, true, false},
        {122, true, false},  {123, false, false}, {0xE9, false, false},  // é
        {0x660, false, false},                                            // Arabic-Indic zero
    };
    for (const auto& c : cases) {
        // The code is streamed with each failure, so the report names the case that broke.
        EXPECT_EQ(IsAllowedCharacter(KeyFilterKind::Letters, c.code), c.letter) << int(c.code);
        EXPECT_EQ(IsAllowedCharacter(KeyFilterKind::Digits, c.code), c.digit) << int(c.code);
    }
}

// Fixture for the eight real text boxes. The hook in SetUp lets the focus checks tell the two
// filters apart.
class KeyFilterTest : public WindowTest {
protected:
    // A real message box takes the focus while it is up; the scripted one does the same
    // to a neutral control, so that where the focus ends up afterwards is the filter's doing.
    void SetUp() override {
        WindowTest::SetUp();
        // Every scripted message moves the focus to cmdOpen. After a refusal, the letters boxes
        // must have taken it back, while the digits boxes must have left it on cmdOpen.
        dialogs.onMessage = [this](const ScriptedDialogs::Message&) { button("cmdOpen")->setFocus(); };
    }
};

// One key press to replay: the Qt key code, the modifiers held and the text the event carries.
struct KeyCase {
    const char* label;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;  // what the key types
};

// A lone U+FFFF, a code no key types, marks cases whose text PressKey works out itself. It differs
// from the empty QString that the Backtab press below passes on purpose.
const QString kNoText = QString(QChar(0xFFFF));  // let the helper derive it

TEST_F(KeyFilterTest, LetterBoxesRefuseEverythingButLettersAndBlanks) {
    // Punctuation common in names (minus, apostrophe, full stop) is refused as well. So are Enter,
    // Escape and Ctrl+V, once with the text left to the helper and once with the 0x16 control
    // character an X11 keyboard delivers.
    const KeyCase refused[] = {
        {"minus", Qt::Key_Minus, Qt::NoModifier, "-"},
        {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, "'"},
        {"full stop", Qt::Key_Period, Qt::NoModifier, "."},
        {"digit", Qt::Key_7, Qt::NoModifier, "7"},
        {"accented letter", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9")},
        {"Enter", Qt::Key_Return, Qt::NoModifier, kNoText},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, kNoText},
        {"Ctrl+V as typed by X11", Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, kNoText},
    };
    // All four letter boxes share one filter, so each gets the same refused keys.
    for (const char* name : {"txtName", "txtCity", "txtState", "txtCountry"}) {
        QLineEdit* b = box(name);
        for (const KeyCase& k : refused) {
            SCOPED_TRACE(std::string(name) + ", " + k.label);
            // Clears what earlier presses recorded, so onlyMessage sees this press alone.
            dialogs.forget();
            // A box that starts non-empty shows that the key typed nothing and also erased
            // nothing.
            b->setText(QStringLiteral("Ab"));
            b->setFocus();
            PressKey(b, k.key, k.mods, k.text);
            EXPECT_EQ(b->text(), QStringLiteral("Ab"));
            EXPECT_EQ(dialogs.onlyMessage(),
                      (ScriptedDialogs::Message{MessageIcon::Critical, QStringLiteral("Please enter only letters")}));
            // The scripted message had moved the focus to cmdOpen, so the box can only have it
            // here if the filter gave it back.
            EXPECT_EQ(window.focusWidget(), b) << "the letters filter hands the focus back";
        }
    }
}

TEST_F(KeyFilterTest, DigitBoxesRefuseEverythingButDigits) {
    // Unlike the letters filter, the digits filter refuses a blank, and it refuses the decimal
    // point as well.
    const KeyCase refused[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a"},
        {"minus", Qt::Key_Minus, Qt::NoModifier, "-"},
        {"blank", Qt::Key_Space, Qt::NoModifier, " "},
        {"decimal point", Qt::Key_Period, Qt::NoModifier, "."},
        {"Enter", Qt::Key_Return, Qt::NoModifier, kNoText},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, kNoText},
    };
    for (const char* name : {"txtLatD", "txtLatM", "txtLonD", "txtLonM"}) {
        QLineEdit* b = box(name);
        for (const KeyCase& k : refused) {
            SCOPED_TRACE(std::string(name) + ", " + k.label);
            dialogs.forget();
            b->setText(QStringLiteral("12"));
            b->setFocus();
            PressKey(b, k.key, k.mods, k.text);
            EXPECT_EQ(b->text(), QStringLiteral("12"));
            EXPECT_EQ(dialogs.onlyMessage(),
                      (ScriptedDialogs::Message{MessageIcon::Critical, QStringLiteral("Please enter only numbers")}));
            // The focus stays where the scripted message box put it.
            EXPECT_EQ(window.focusWidget(), button("cmdOpen")) << "the digits filter leaves the focus alone";
        }
    }
}

TEST_F(KeyFilterTest, AllowedKeysTypeAndEdit) {
    type("txtName", QStringLiteral("Mary Ann"));
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("Mary Ann"));
    // The fourth character is cut by the three-character limit, not by the filter: "0912" keeps
    // "091", with its leading zero as typed.
    type("txtLatD", QStringLiteral("0912"));
    EXPECT_EQ(box("txtLatD")->text(), QStringLiteral("091")) << "three characters at most";
    EXPECT_TRUE(dialogs.messages.empty());

    // Backspace, Delete and the keys that move the cursor always work.
    for (const char* name : {"txtName", "txtLatD"}) {
        SCOPED_TRACE(name);
        QLineEdit* b = box(name);
        b->setFocus();
        // setText goes around the key filter, so even the name box can hold digits for the editing
        // keys to work on.
        b->setText(QStringLiteral("123"));
        b->setCursorPosition(3);
        // Trace: "123" with the cursor at 3; Backspace gives "12"; Home then Right puts the cursor
        // at 1; Delete removes the "2", leaving "1"; End then Shift+Left selects that "1".
        PressKey(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text(), QStringLiteral("12"));
        PressKey(b, Qt::Key_Home);
        PressKey(b, Qt::Key_Right);
        EXPECT_EQ(b->cursorPosition(), 1);
        PressKey(b, Qt::Key_Delete);
        EXPECT_EQ(b->text(), QStringLiteral("1"));
        PressKey(b, Qt::Key_End);
        PressKey(b, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(b->selectedText(), QStringLiteral("1"));
    }
    // None of the editing keys raised a refusal message in either kind of box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KeyFilterTest, TabAndAccessKeysAreNotTyped) {
    QLineEdit* name = box("txtName");
    name->setFocus();
    // Tab follows the form's tab order from the name box to the day list and is not typed.
    PressKey(name, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), list("cboDate"));
    QLineEdit* lonD = box("txtLonD");
    lonD->setFocus();
    // Shift+Backtab with an empty text moves back from the longitude degrees box to the latitude
    // minutes box.
    PressKey(lonD, Qt::Key_Backtab, Qt::ShiftModifier, QString());
    EXPECT_EQ(window.focusWidget(), box("txtLatM"));
    EXPECT_TRUE(dialogs.messages.empty());

    // An access key moves the focus to its field and types nothing.
    QApplication::setActiveWindow(&window);
    // The focus is on a digits box, yet R is not typed into it and not refused there. It moves the
    // focus to the country box, whose label carries the access key R.
    PressKey(box("txtLatM"), Qt::Key_R, Qt::AltModifier);  // "Count&ry:"
    EXPECT_EQ(window.focusWidget(), box("txtCountry"));
    EXPECT_TRUE(box("txtLatM")->text().isEmpty());
    EXPECT_TRUE(box("txtCountry")->text().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());

}

// Alt or Meta with a key that is no access key belongs to the menus and shortcuts: the box
// neither types it nor complains about it, whatever the key.
TEST_F(KeyFilterTest, AltAndMetaKeysAreNeitherTypedNorRefused) {
    // Makes the window active so that Alt and Meta presses go through shortcut handling, as they
    // do for a user.
    QApplication::setActiveWindow(&window);
    const struct {
        const char* box;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    } cases[] = {
        {"txtName", Qt::Key_X, Qt::AltModifier, "x"},      {"txtName", Qt::Key_5, Qt::AltModifier, "5"},
        {"txtCity", Qt::Key_Q, Qt::MetaModifier, "q"},     {"txtLatD", Qt::Key_5, Qt::AltModifier, "5"},
        {"txtLatD", Qt::Key_X, Qt::AltModifier, "x"},      {"txtLonM", Qt::Key_X, Qt::MetaModifier, "x"},
        {"txtLonD", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " + " + c.text);
        QLineEdit* b = box(c.box);
        // Each box starts empty, so any character that got through would show.
        b->setText(QString());
        b->setFocus();
        PressKey(b, c.key, c.mods, QLatin1String(c.text));
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // Ctrl is unchanged: Ctrl+V is a control character the boxes refuse.
    box("txtLatD")->setFocus();
    PressKey(box("txtLatD"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs.onlyMessage().text, QStringLiteral("Please enter only numbers"));
}

TEST_F(KeyFilterTest, ComposedCharactersAreCheckedToo) {
    QLineEdit* name = box("txtName");
    name->setFocus();
    // Sends only a commit string, as an input method does when it finishes composing. No key event
    // is involved, so this checks the filter on the input-method path.
    auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(name, &event);
    };
    commit(QStringLiteral("Ren"));
    // The refused commit is dropped whole, leaving "Ren", and it brings the letters message once.
    commit(QStringLiteral("\u00e9"));
    EXPECT_EQ(name->text(), QStringLiteral("Ren"));
    EXPECT_EQ(dialogs.onlyMessage().text, QStringLiteral("Please enter only letters"));
}

TEST_F(KeyFilterTest, PastedTextIsNotFiltered) {
    // Pasting bypasses both filters, since they only see keystrokes and input-method commits. The
    // apostrophe in a letters box and the minus in a digits box go in as they stand.
    QGuiApplication::clipboard()->setText(QStringLiteral("O'Brien"));
    box("txtName")->paste();
    EXPECT_EQ(box("txtName")->text(), QStringLiteral("O'Brien"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
    box("txtLonD")->paste();
    EXPECT_EQ(box("txtLonD")->text(), QStringLiteral("-5"));
    EXPECT_TRUE(dialogs.messages.empty());
    // What was pasted reaches the input checks as it stands.
    EXPECT_EQ(window.formValues().name, "O'Brien");
}

}  // namespace
}  // namespace zodiara::ui::testing
