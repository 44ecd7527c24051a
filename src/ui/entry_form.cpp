/*
 * Builds the "Personal Details" entry panel from one table, kRows, in which each row names a
 * control's kind, object name, caption, the FormValues member it mirrors, the keys it takes and
 * the field a failed check points at. Creation, key filtering, list filling, values(), setValues()
 * and failureField() all walk that table, and each control is reached in controls_ by its Control
 * value. The two direction pairs are set through SetOptionPair, so a pair can also show neither
 * button checked. usePlace() fills the coordinates and the zone from a location search and keeps
 * the place in usedPlace_, which checkZoneAgainstPlace() then compares with the form's clock.
 */
#include "entry_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstddef>
#include <iterator>

#include "dialogs.h"
#include "key_filter.h"
#include "links.h"
#include "panel_fonts.h"
#include "zone_entries.h"
#include "zone_match.h"

namespace zodiara::ui {
namespace {

using Control = EntryForm::Control;

// Decides which widget MakeControl builds and how values() and setValues() read and write it.
enum class Kind {
    TextBox,      // QLineEdit
    AngleBox,     // QLineEdit for up to three digits
    ListByIndex,  // QComboBox set by list position
    ListByText,   // QComboBox set by item text
    CheckBox,     // QCheckBox that may be grayed
    Option,       // QRadioButton, one of a pair
    Button,       // QPushButton
};

// Picks the KeyFilter, if any, that watchKeys attaches to the control.
enum class Keys { Any, Letters, Digits };

// Both ends are included, so Numbers(0, 23) gives the 24 texts "0" to "23"; when first is greater
// than last the list is empty.
QStringList Numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

QStringList DayItems() { return Numbers(1, 31); }
QStringList YearItems() { return Numbers(kFirstYear, kLastYear); }
QStringList HourItems() { return Numbers(0, 23); }
QStringList MinuteItems() { return Numbers(0, 59); }

// List position 0 holds the first name in kMonthNames, so findLocation and checkZoneAgainstPlace
// add 1 to the position to get the month number.
QStringList MonthItems() {
    QStringList items;
    for (const char* month : kMonthNames) items << QLatin1String(month);
    return items;
}

// List positions equal zone entry indexes, which zoneIndex() and ZoneEntryOffsetMinutes rely on.
QStringList ZoneItems() {
    QStringList items;
    for (int z = 0; z < ZoneEntryCount(); ++z) items << ZoneEntryText(z);
    return items;
}

// One control of the form. `text` is the accessible name of a box or list, and the caption
// of an option, the check box or a button.
struct Row {
    Control id;
    const char* objectName;
    const char* text;
    Kind kind;
    // Text and angle boxes must set this, because values() and setValues() use it without a null
    // check; for lists it is optional and holds the current text.
    std::string FormValues::* textValue = nullptr;    // boxes; lists: the selected text
    // The Day list sets both members: values() fills both, while setValues() selects by text
    // because the row is ListByText.
    int FormValues::* indexValue = nullptr;           // lists: the list position
    bool FormValues::* checkedValue = nullptr;        // options
    CheckState FormValues::* checkState = nullptr;    // the check box
    QStringList (*items)() = nullptr;                 // lists
    Keys keys = Keys::Any;
    // failureField returns the first row whose failure matches, so each FormField should appear on
    // one row at most.
    FormField failure = FormField::None;              // the field a failed check names
    // showFailure checks the option whose value matches the failure's select.
    OptionToSelect selectedOnFailure = OptionToSelect::None;
};

// In tab order.
constexpr Row kRows[] = {
    {.id = Control::Name, .objectName = "txtName", .text = "Name", .kind = Kind::TextBox,
     .textValue = &FormValues::name, .keys = Keys::Letters, .failure = FormField::Name},
    {.id = Control::Day, .objectName = "cboDate", .text = "Birthday day", .kind = Kind::ListByText,
     .textValue = &FormValues::dayText, .indexValue = &FormValues::dayIndex, .items = DayItems},
    {.id = Control::Month, .objectName = "cboMonth", .text = "Birthday month", .kind = Kind::ListByIndex,
     .indexValue = &FormValues::monthIndex, .items = MonthItems},
    {.id = Control::Year, .objectName = "cboYear", .text = "Birthday year", .kind = Kind::ListByText,
     .textValue = &FormValues::yearText, .items = YearItems},
    {.id = Control::Hour, .objectName = "cboHour", .text = "Time Of Birth hour", .kind = Kind::ListByText,
     .textValue = &FormValues::hourText, .items = HourItems},
    {.id = Control::Minute, .objectName = "cboMinute", .text = "Time Of Birth minute", .kind = Kind::ListByText,
     .textValue = &FormValues::minuteText, .items = MinuteItems},
    {.id = Control::Zone, .objectName = "cboTimeZone", .text = "Time Zone", .kind = Kind::ListByIndex,
     .indexValue = &FormValues::zoneIndex, .items = ZoneItems},
    {.id = Control::LatDeg, .objectName = "txtLatD", .text = "Latitude degrees", .kind = Kind::AngleBox,
     .textValue = &FormValues::latDegText, .keys = Keys::Digits, .failure = FormField::LatDeg},
    {.id = Control::LatMin, .objectName = "txtLatM", .text = "Latitude minutes", .kind = Kind::AngleBox,
     .textValue = &FormValues::latMinText, .keys = Keys::Digits, .failure = FormField::LatMin},
    {.id = Control::LonDeg, .objectName = "txtLonD", .text = "Longitude degrees", .kind = Kind::AngleBox,
     .textValue = &FormValues::lonDegText, .keys = Keys::Digits, .failure = FormField::LonDeg},
    {.id = Control::LonMin, .objectName = "txtLonM", .text = "Longitude minutes", .kind = Kind::AngleBox,
     .textValue = &FormValues::lonMinText, .keys = Keys::Digits, .failure = FormField::LonMin},
    {.id = Control::City, .objectName = "txtCity", .text = "City", .kind = Kind::TextBox,
     .textValue = &FormValues::city, .keys = Keys::Letters, .failure = FormField::City},
    {.id = Control::State, .objectName = "txtState", .text = "State", .kind = Kind::TextBox,
     .textValue = &FormValues::state, .keys = Keys::Letters, .failure = FormField::State},
    {.id = Control::Country, .objectName = "txtCountry", .text = "Country", .kind = Kind::TextBox,
     .textValue = &FormValues::country, .keys = Keys::Letters, .failure = FormField::Country},
    {.id = Control::GetReading, .objectName = "cmdCalculate", .text = "&Get My Zodiara Reading",
     .kind = Kind::Button},
    {.id = Control::South, .objectName = "optLatSouth_0", .text = "&South", .kind = Kind::Option,
     .checkedValue = &FormValues::southSelected, .selectedOnFailure = OptionToSelect::South},
    {.id = Control::North, .objectName = "optLatSouth_1", .text = "Nor&th", .kind = Kind::Option,
     .checkedValue = &FormValues::northSelected},
    {.id = Control::East, .objectName = "optLongEast_0", .text = "&East", .kind = Kind::Option,
     .checkedValue = &FormValues::eastSelected, .selectedOnFailure = OptionToSelect::East},
    {.id = Control::West, .objectName = "optLongEast_1", .text = "&West", .kind = Kind::Option,
     .checkedValue = &FormValues::westSelected},
    {.id = Control::DaylightSaving, .objectName = "chkDST", .text = "&Daylight Saving Time",
     .kind = Kind::CheckBox, .checkState = &FormValues::daylightSaving},
    {.id = Control::FindLocation, .objectName = "Command1", .text = "Click here to find Latitude && Longitude",
     .kind = Kind::Button},
    {.id = Control::OpenReading, .objectName = "cmdOpen", .text = "&Open Previously Saved Reading",
     .kind = Kind::Button},
};

// Checked at compile time: every row's id must equal its position (kRows[2] must be Month) and the
// table must have one row per Control. RowOf, control() and the controls_ indexing all depend on
// this.
constexpr bool RowsFollowControls() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i) return false;
    return std::size(kRows) == static_cast<std::size_t>(Control::Count);
}
static_assert(RowsFollowControls(), "one row per control, in the order of Control");

// The two options of one direction, in their frame. `preferred` is the one checked when
// values ask for both.
struct OptionPair {
    const char* frameName;
    const char* accessibleName;
    Control first, second, preferred;
};
// When the values mark both South and North as checked, North is the one that ends up checked.
constexpr OptionPair kLatitudeDirection{"Frame3", "Latitude direction", Control::South, Control::North,
                                        Control::North};
// East wins over West in the same way.
constexpr OptionPair kLongitudeDirection{"Frame4", "Longitude direction", Control::East, Control::West,
                                         Control::East};
constexpr OptionPair kOptionPairs[] = {kLatitudeDirection, kLongitudeDirection};

// Indexes the table directly, which is correct only because of the static_assert above.
const Row& RowOf(Control id) {
    return kRows[static_cast<std::size_t>(id)];
}

// Returns a widget with no parent; it becomes a child of the panel once createLayout places it in
// a layout installed on a widget.
QWidget* MakeControl(const Row& row) {
    const QString name = QLatin1String(row.objectName);
    const QString text = QLatin1String(row.text);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case Kind::TextBox:
        case Kind::AngleBox: {
            auto* box = new QLineEdit;
            box->setAccessibleName(text);
            if (row.kind == Kind::AngleBox) {
                // Three characters at most by typing or pasting; a value the program puts in
                // (from a reading file) is taken whole, as the validator leaves setText alone.
                box->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral(".{0,%1}").arg(zodiara::kCoordinateBoxLength)), box));
                // Wide enough for four zeros plus 16 pixels of padding.
                box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
            }
            widget = box;
            break;
        }
        case Kind::ListByIndex:
        case Kind::ListByText: {
            auto* list = new QComboBox;
            list->setEditable(false);
            list->setAccessibleName(text);
            list->setMaxVisibleItems(15);
            widget = list;
            break;
        }
        case Kind::CheckBox: widget = new QCheckBox(text); break;
        case Kind::Option: widget = new QRadioButton(text); break;
        case Kind::Button: widget = new QPushButton(text); break;
    }
    // The switch covers every Kind, so widget is never null when it reaches this line.
    widget->setObjectName(name);
    return widget;
}

// Checks one button of an option pair, or none of them. A group that has one button
// checked keeps one checked when the user clicks, so "none" can only be set from here.
void SetOptionPair(QRadioButton* first, QRadioButton* second, bool firstOn, bool secondOn) {
    // Auto-exclusive buttons refuse to be unchecked, so exclusivity is turned off while both
    // states are set and turned back on afterwards.
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    first->setChecked(firstOn);
    // The first button wins a tie: (true, true) checks only the first, and (false, false) leaves
    // both unchecked.
    second->setChecked(secondOn && !firstOn);
    first->setAutoExclusive(true);
    second->setAutoExclusive(true);
}

void SelectIndex(QComboBox* list, int index) {
    // A position outside the list, such as -1, leaves the current selection as it is.
    if (index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

void SelectText(QComboBox* list, const std::string& text) {
    // The text must match exactly, so "07" does not select the item "7".
    const int index = list->findText(QString::fromStdString(text), Qt::MatchExactly);
    if (index >= 0) list->setCurrentIndex(index);
}

CheckState FromQt(Qt::CheckState state) {
    switch (state) {
        case Qt::Unchecked: return CheckState::Unchecked;
        case Qt::PartiallyChecked: return CheckState::Grayed;
        case Qt::Checked: return CheckState::Checked;
    }
    // Reached only by a value outside the enum's named states.
    return CheckState::Unchecked;
}

Qt::CheckState ToQt(CheckState state) {
    switch (state) {
        case CheckState::Unchecked: return Qt::Unchecked;
        case CheckState::Checked: return Qt::Checked;
        case CheckState::Grayed: return Qt::PartiallyChecked;
    }
    return Qt::Unchecked;
}

// The buddy lets the label's & mnemonic move focus to the field.
QLabel* MakeLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QLabel* MakeHint(const QString& text) {
    auto* hint = new QLabel(text);
    QFont f = hint->font();
    // Shrinks the hint to 85% of its point size. A font set in pixels reports a point size of -1,
    // and in that case 8 points is used.
    f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() * 0.85 : 8.0);
    hint->setFont(f);
    return hint;
}

}  // namespace

// The order of these calls matters: later steps index controls_, which createControls fills;
// setValues needs zoneNotice_ from createLayout and the list items from loadLists; watchPlace
// connects last, so the initial setValues triggers no place check.
EntryForm::EntryForm(UserDialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("Personal Details"), parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Frame1"));
    setFont(CaptionFont());
    createControls();
    createLayout();
    watchKeys(dialogs);
    loadLists();
    setValues(zodiara::FormValues{});
    watchPlace();
}

template <class Widget>
Widget* EntryForm::control(Control id) const {
    // The cast is not checked, so the caller must ask for the widget type that MakeControl builds
    // for that row's kind.
    return static_cast<Widget*>(controls_[static_cast<std::size_t>(id)]);
}

void EntryForm::createControls() {
    // Each widget is stored at the index of its id, which is also its tab position.
    for (const Row& row : kRows) controls_[static_cast<std::size_t>(row.id)] = MakeControl(row);

    auto* daylightSaving = control<QCheckBox>(Control::DaylightSaving);
    // A grayed box (set from outside) is left three-state only until the user clicks it.
    connect(daylightSaving, &QCheckBox::clicked, this, [daylightSaving] { daylightSaving->setTristate(false); });
    control<QComboBox>(Control::Zone)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    control<QLineEdit>(Control::Name)->setMinimumWidth(220);

    // The three buttons are the only controls connected to actions; findLocation is handled here,
    // and the other two are passed on as signals.
    connect(control<QPushButton>(Control::FindLocation), &QPushButton::clicked, this, &EntryForm::findLocation);
    connect(control<QPushButton>(Control::GetReading), &QPushButton::clicked, this, &EntryForm::readingRequested);
    connect(control<QPushButton>(Control::OpenReading), &QPushButton::clicked, this, &EntryForm::openRequested);
}

void EntryForm::createLayout() {
    auto* form = new QWidget;
    // The inner widget uses the body font, so only the group box caption keeps the caption font.
    form->setFont(BodyFont());

    // Builds a framed row holding the two buttons of one direction, taking its object and
    // accessible names from the pair.
    const auto frameOf = [this](const OptionPair& pair) {
        auto* frame = new QFrame;
        frame->setObjectName(QLatin1String(pair.frameName));
        frame->setAccessibleName(QLatin1String(pair.accessibleName));
        frame->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(6, 2, 6, 2);
        row->addWidget(controls_[static_cast<std::size_t>(pair.first)]);
        row->addWidget(controls_[static_cast<std::size_t>(pair.second)]);
        return frame;
    };
    const auto at = [this](Control id) { return controls_[static_cast<std::size_t>(id)]; };

    // Left column: one row per label.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(8);
    int row = 0;
    // Puts the label in column 0 and the fields, followed by a stretch so they stay left-aligned,
    // in column 1 of the next grid row. A null label leaves column 0 empty.
    auto addRow = [&](QLabel* label, std::initializer_list<QWidget*> fields) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        for (QWidget* field : fields) line->addWidget(field);
        line->addStretch(1);
        if (label) left->addWidget(label, row, 0);
        left->addLayout(line, row, 1);
        ++row;
    };
    addRow(MakeLabel(QStringLiteral("&Name:"), at(Control::Name)), {at(Control::Name)});
    addRow(MakeLabel(QStringLiteral("B&irthday:"), at(Control::Month)),
           {at(Control::Month), at(Control::Day), at(Control::Year)});
    addRow(MakeLabel(QStringLiteral("Ti&me Of Birth:"), at(Control::Hour)),
           {at(Control::Hour), at(Control::Minute), MakeHint(QStringLiteral("HH/MM/SS"))});
    addRow(nullptr, {at(Control::DaylightSaving)});
    addRow(MakeLabel(QStringLiteral("Time &Zone:"), at(Control::Zone)), {at(Control::Zone)});
    // Right under the zone list, as wide as the fields; it takes no room while hidden.
    zoneNotice_ = new QLabel;
    zoneNotice_->setObjectName(QStringLiteral("lblZoneNotice"));
    zoneNotice_->setWordWrap(true);
    zoneNotice_->hide();
    // The notice uses its own grid row; row++ makes the following addRow calls go below it.
    left->addWidget(zoneNotice_, row++, 1);
    addRow(MakeLabel(QStringLiteral("&Latitude:"), at(Control::LatDeg)),
           {at(Control::LatDeg), at(Control::LatMin), MakeHint(QStringLiteral("DEG/MIN")),
            frameOf(kLatitudeDirection)});
    addRow(MakeLabel(QStringLiteral("Longit&ude:"), at(Control::LonDeg)),
           {at(Control::LonDeg), at(Control::LonMin), MakeHint(QStringLiteral("DEG/MIN")),
            frameOf(kLongitudeDirection)});

    // Right column: the place.
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(8);
    right->addWidget(MakeLabel(QStringLiteral("&City:"), at(Control::City)), 0, 0);
    right->addWidget(at(Control::City), 0, 1);
    right->addWidget(MakeLabel(QStringLiteral("St&ate:"), at(Control::State)), 1, 0);
    right->addWidget(at(Control::State), 1, 1);
    right->addWidget(MakeLabel(QStringLiteral("Count&ry:"), at(Control::Country)), 2, 0);
    right->addWidget(at(Control::Country), 2, 1);
    // The stretch on the empty fourth row keeps the three place rows at the top.
    right->setRowStretch(3, 1);
    right->setColumnMinimumWidth(1, 160);

    auto* columns = new QHBoxLayout;
    // The left column gets three parts of the spare width for every two parts the right column
    // gets.
    columns->addLayout(left, 3);
    columns->addSpacing(12);
    columns->addLayout(right, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(at(Control::FindLocation));
    buttons->addStretch(1);
    buttons->addWidget(at(Control::GetReading));
    buttons->addWidget(at(Control::OpenReading));

    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addLayout(columns);
    formLayout->addSpacing(6);
    formLayout->addLayout(buttons);

    // Installing the layout on the group box makes every placed widget a child of the panel.
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->addWidget(form);
}

// Both filters are children of the form. Each row is watched by at most one filter, the one its
// keys name; Keys::Any rows are not watched.
void EntryForm::watchKeys(UserDialogs& dialogs) {
    auto* letters = new KeyFilter(KeyFilterKind::Letters, dialogs, this);
    auto* digits = new KeyFilter(KeyFilterKind::Digits, dialogs, this);
    for (const Row& row : kRows) {
        QWidget* widget = controls_[static_cast<std::size_t>(row.id)];
        switch (row.keys) {
            case Keys::Letters: letters->watch(widget); break;
            case Keys::Digits: digits->watch(widget); break;
            case Keys::Any: break;
        }
    }
}

void EntryForm::loadLists() {
    for (const Row& row : kRows) {
        if (!row.items) continue;
        auto* list = control<QComboBox>(row.id);
        // A list keeps the width of its first size pass. Taken while the list is empty, it is
        // seven characters wide, as the number lists have always been; lists that adjust to
        // their contents grow when they are shown.
        list->sizeHint();
        list->minimumSizeHint();
        // Only rows that have an items function are lists, so other kinds are skipped above.
        list->addItems(row.items());
    }
}

// Starts from a default FormValues; buttons add nothing, so members no row names keep their
// default values.
zodiara::FormValues EntryForm::values() const {
    zodiara::FormValues f;
    for (const Row& row : kRows) {
        switch (row.kind) {
            case Kind::TextBox:
            case Kind::AngleBox: f.*row.textValue = control<QLineEdit>(row.id)->text().toStdString(); break;
            case Kind::ListByIndex:
            case Kind::ListByText: {
                const auto* list = control<QComboBox>(row.id);
                if (row.textValue) f.*row.textValue = list->currentText().toStdString();
                if (row.indexValue) f.*row.indexValue = list->currentIndex();
                break;
            }
            case Kind::CheckBox: f.*row.checkState = FromQt(control<QCheckBox>(row.id)->checkState()); break;
            case Kind::Option: f.*row.checkedValue = control<QRadioButton>(row.id)->isChecked(); break;
            case Kind::Button: break;
        }
    }
    return f;
}

// Options are skipped in the row loop because a pair must be set together to decide which of its
// two buttons wins.
void EntryForm::setValues(const zodiara::FormValues& f) {
    // Values from elsewhere (an opened file) bring their own zone: the place used before
    // no longer speaks for the form.
    forgetPlace();
    for (const Row& row : kRows) {
        switch (row.kind) {
            case Kind::TextBox:
            case Kind::AngleBox: control<QLineEdit>(row.id)->setText(QString::fromStdString(f.*row.textValue)); break;
            case Kind::ListByIndex: SelectIndex(control<QComboBox>(row.id), f.*row.indexValue); break;
            case Kind::ListByText: SelectText(control<QComboBox>(row.id), f.*row.textValue); break;
            case Kind::CheckBox: control<QCheckBox>(row.id)->setCheckState(ToQt(f.*row.checkState)); break;
            case Kind::Option:  // by pairs, below
            case Kind::Button: break;
        }
    }
    for (const OptionPair& pair : kOptionPairs) {
        // The preferred button goes first so SetOptionPair gives it the tie: South and North both
        // true gives North, and both false gives neither.
        const Control other = pair.preferred == pair.first ? pair.second : pair.first;
        SetOptionPair(control<QRadioButton>(pair.preferred), control<QRadioButton>(other),
                      f.*RowOf(pair.preferred).checkedValue, f.*RowOf(other).checkedValue);
    }
}

// An Error failure is shown with the critical icon and every other kind with the information icon;
// after the message, focus moves to the field the failure names, if any.
void EntryForm::showFailure(const zodiara::ValidationFailure& failure) {
    const MessageIcon icon =
        failure.kind == zodiara::MessageKind::Error ? MessageIcon::Critical : MessageIcon::Information;
    dialogs_.showMessage(window(), icon, QString::fromStdString(failure.message));
    if (QWidget* field = failureField(failure.focus)) field->setFocus(Qt::OtherFocusReason);
    if (failure.select == OptionToSelect::None) return;
    // Finds the option whose selectedOnFailure matches, for example South for
    // OptionToSelect::South, then checks it and unchecks its partner.
    for (const OptionPair& pair : kOptionPairs) {
        for (const Control id : {pair.first, pair.second}) {
            if (RowOf(id).selectedOnFailure != failure.select) continue;
            const Control other = id == pair.first ? pair.second : pair.first;
            SetOptionPair(control<QRadioButton>(id), control<QRadioButton>(other), true, false);
        }
    }
}

// Returns null for FormField::None or for a field that no row names.
QWidget* EntryForm::failureField(zodiara::FormField field) const {
    if (field == FormField::None) return nullptr;
    for (const Row& row : kRows)
        if (row.failure == field) return controls_[static_cast<std::size_t>(row.id)];
    return nullptr;
}

// City, State and Country are checked in that order. The first empty box gets a message and the
// focus, and nothing is searched. With no hook set, the method does nothing more.
void EntryForm::findLocation() {
    const struct {
        Control box;
        const char* message;
    } required[] = {{Control::City, "Please Enter City"},
                    {Control::State, "Please Enter State"},
                    {Control::Country, "Please Enter Country"}};
    for (const auto& check : required) {
        auto* box = control<QLineEdit>(check.box);
        if (!box->text().isEmpty()) continue;
        dialogs_.showMessage(window(), MessageIcon::Critical, QLatin1String(check.message));
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!locationSearch_) return;

    const QString city = control<QLineEdit>(Control::City)->text();
    const QString state = control<QLineEdit>(Control::State)->text();
    const QString country = control<QLineEdit>(Control::Country)->text();
    const auto listNumber = [this](Control id) { return control<QComboBox>(id)->currentText().toInt(); };
    // With City "Austin", State "Texas" and Country "USA", the phrase is "Austin Texas USA
    // Latitude Longitude". The list texts are read with toInt, and the month is its position plus
    // one.
    locationSearch_(LocationRequest{
        .phrase = city + QLatin1Char(' ') + state + QLatin1Char(' ') + country +
                  QStringLiteral(" Latitude Longitude"),
        .siteAddress = PageUrl(WebPage::ForumHome).toString(),
        .city = city,
        .state = state,
        .country = country,
        .year = listNumber(Control::Year),
        .month = control<QComboBox>(Control::Month)->currentIndex() + 1,
        .day = listNumber(Control::Day),
        .hour = listNumber(Control::Hour),
        .minute = listNumber(Control::Minute),
        // The search may answer after this handler has ended, even after the form has gone.
        .usePlace =
            [form = QPointer<EntryForm>(this)](const PlaceChoice& place) {
                // QPointer becomes null when the form is destroyed, so a late answer is dropped
                // instead of reaching a deleted form.
                if (form) form->usePlace(place);
            },
    });
}

// A change to the date, time, zone or daylight box rechecks the notice. Only user actions
// (textEdited, clicked) end the watch, so the setText and setChecked calls in usePlace keep it
// going.
void EntryForm::watchPlace() {
    for (const Control id : {Control::Day, Control::Month, Control::Year, Control::Hour, Control::Minute, Control::Zone})
        connect(control<QComboBox>(id), &QComboBox::currentIndexChanged, this, &EntryForm::checkZoneAgainstPlace);
    connect(control<QCheckBox>(Control::DaylightSaving), &QCheckBox::stateChanged, this,
            &EntryForm::checkZoneAgainstPlace);
    // Coordinates of the user's own make a place of the user's own.
    for (const Control id : {Control::LatDeg, Control::LatMin, Control::LonDeg, Control::LonMin})
        connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, &EntryForm::forgetPlace);
    for (const Control id : {Control::South, Control::North, Control::East, Control::West})
        connect(control<QRadioButton>(id), &QRadioButton::clicked, this, &EntryForm::forgetPlace);
}

// Clears the watched place; the notice stays hidden until usePlace sets a new one.
void EntryForm::forgetPlace() {
    usedPlace_.reset();
    if (zoneNotice_) zoneNotice_->hide();
}

// The form's clock and the place's agree when they are the same number of minutes east of
// Universal Time, however each gets there: the calculation takes the zone entry's offset
// plus an hour when daylight saving is ticked (or grayed), so "Eastern Standard Time" with
// the box ticked agrees with New York in July (UTC-4:00) as much as an entry of UTC-4:00
// without it does, and a daylight entry with the box ticked as well is an hour off.
void EntryForm::checkZoneAgainstPlace() {
    // Nothing is compared until usePlace has stored a place.
    if (!usedPlace_ || !zoneNotice_) return;
    const auto number = [this](Control id) { return control<QComboBox>(id)->currentText().toInt(); };
    const int month = control<QComboBox>(Control::Month)->currentIndex() + 1;
    // An impossible date, such as day 31 in February, makes this QDate invalid.
    const QDate date(number(Control::Year), month, number(Control::Day));
    const ZoneAtTime clock = ZoneAtLocalTime(usedPlace_->timeZone, date,
                                             QTime(number(Control::Hour), number(Control::Minute)),
                                             usedPlace_->country);
    const bool daylightTicked = control<QCheckBox>(Control::DaylightSaving)->checkState() != Qt::Unchecked;
    // The result is in seconds, like clock.offsetSeconds. A zone entry of -300 minutes with the
    // daylight box ticked gives (-300 + 60) * 60 = -14400.
    const int formOffset = (ZoneEntryOffsetMinutes(zoneIndex()) + (daylightTicked ? 60 : 0)) * 60;
    // A local time the place's clocks skipped: the notice names the change.
    if (!clock.known && !clock.problem.isEmpty() && date.isValid()) {
        zoneNotice_->setText(clock.problem);
        zoneNotice_->show();
        return;
    }
    // A date the calendar lacks has no clock to compare; the input check speaks of it.
    if (!clock.known || clock.offsetSeconds == formOffset) {
        zoneNotice_->hide();
        return;
    }
    // Gives day, month name from the C locale, and year, with the day and year taken as numbers
    // from their lists.
    const QString dateText =
        QStringLiteral("%1 %2 %3").arg(number(Control::Day)).arg(QLocale::c().monthName(month)).arg(number(Control::Year));
    // Names the place, the date, the offset in force there, whether that offset is daylight or
    // standard time, and the form's own offset.
    zoneNotice_->setText(QStringLiteral("%1 on %2 keeps %3 (%4), not %5.")
                             .arg(usedPlace_->name, dateText, FormatUtcOffset(clock.offsetSeconds),
                                  clock.daylight ? QStringLiteral("daylight time") : QStringLiteral("standard time"),
                                  FormatUtcOffset(formOffset)));
    zoneNotice_->show();
}

// Each SetOptionPair call passes North and East first, so place.north and place.east decide which
// button of each pair is checked. The zone and daylight changes below fire the watch signals while
// usedPlace_ still holds the previous value, so the place is stored afterwards and checked
// explicitly.
void EntryForm::usePlace(const PlaceChoice& place) {
    control<QLineEdit>(Control::LatDeg)->setText(QString::number(place.latDeg));
    control<QLineEdit>(Control::LatMin)->setText(QString::number(place.latMin));
    control<QLineEdit>(Control::LonDeg)->setText(QString::number(place.lonDeg));
    control<QLineEdit>(Control::LonMin)->setText(QString::number(place.lonMin));
    SetOptionPair(control<QRadioButton>(Control::North), control<QRadioButton>(Control::South), place.north,
                  !place.north);
    SetOptionPair(control<QRadioButton>(Control::East), control<QRadioButton>(Control::West), place.east,
                  !place.east);
    // A negative zone index means no list entry matches; the selection is left for the user.
    if (place.zoneIndex >= 0) SelectIndex(control<QComboBox>(Control::Zone), place.zoneIndex);
    control<QCheckBox>(Control::DaylightSaving)->setCheckState(Qt::Unchecked);
    usedPlace_ = place;
    checkZoneAgainstPlace();
    // Returns early when a zone was matched; otherwise the user is asked to choose one.
    if (place.zoneIndex >= 0) return;
    // The zone stays as it was, for the user to choose.
    dialogs_.showMessage(window(), MessageIcon::Information,
                         QStringLiteral("No entry of the time zone list has the clock of %1 at this date and time. "
                                        "Please choose the time zone.")
                             .arg(place.name.isEmpty() ? QStringLiteral("this place") : place.name));
    // Focus goes to the zone list, where the choice is needed.
    control<QComboBox>(Control::Zone)->setFocus(Qt::OtherFocusReason);
}

void EntryForm::setLocationSearch(LocationSearchHook hook) {
    // Replaces any earlier hook; an empty hook makes findLocation stop after its checks.
    locationSearch_ = std::move(hook);
}

int EntryForm::zoneIndex() const {
    return control<QComboBox>(Control::Zone)->currentIndex();
}

QWidget* EntryForm::firstField() const {
    // The first entry in tab order, which the table puts at the Name box.
    return controls_.front();
}

QList<QWidget*> EntryForm::tabOrder() const {
    // Copies the array in Control order, which the static_assert ties to the table's tab order.
    return QList<QWidget*>(controls_.begin(), controls_.end());
}

}  // namespace zodiara::ui
