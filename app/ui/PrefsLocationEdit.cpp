/*
 * Lets the user change or delete one of the session's locations. The top list mirrors
 * session_.locations by position after a prompt item, and choosing an entry copies its fields into
 * the editors. Save writes them back into that entry, and Delete removes it after a confirmation.
 * Both save the session at once, then rebuild the list and clear the fields. The session's chosen
 * default follows an edited location and is dropped when its last copy is deleted.
 */
#include "app/ui/PrefsLocationPages.h"

#include "app/ui/PrefsLocationChoices.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/Messages.h"
#include "app/ui/UiText.h"
#include "app/ui/ZoneTextIds.h"
#include "calendar/TextTemplate.h"
#include "locations/LocationList.h"
#include "locations/LocationRow.h"
#include "zmanim/ZoneClock.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace vessant::ui {
namespace {

// Wide enough for four digits plus 30 pixels. Values are limited to 0..maximum, so 0..59 for
// minutes and 0..90 or 0..180 for degrees.
QSpinBox* Spin(QWidget* parent, const char* name, int maximum) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(0, maximum);
    spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
    return spin;
}

QRadioButton* Radio(QWidget* parent, const char* name, int textId) {
    auto* radio = new QRadioButton(UiText(textId), parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// One coordinate's row: degrees, minutes and its two directions (an exclusive pair).
QWidget* CoordinateRow(QWidget* parent, QSpinBox* degrees, QSpinBox* minutes, QRadioButton* a, QRadioButton* b) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(degrees);
    layout->addWidget(new QLabel(UiText(kIdDegrees), row));
    layout->addWidget(minutes);
    layout->addWidget(new QLabel(UiText(kIdMinutes), row));
    // Qt radio buttons are exclusive among siblings of the same parent. Moving each pair into its
    // own row keeps north/south and east/west as two separate pairs instead of one group of four.
    a->setParent(row);
    b->setParent(row);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch(1);
    return row;
}

} // namespace

// The shita list is left to Activate, which fills it from the session each time the page is shown.
// The closing ClearFields starts the page with nothing chosen.
CLocationEdit::CLocationEdit(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(106, kIdPageEditLocation, parent), session_(session), list_(new QComboBox(this)),
      city_(new QLineEdit(this)), country_(new QLineEdit(this)), zone_(new QComboBox(this)),
      clockZone_(new QComboBox(this)), dst_(new QComboBox(this)), shita_(new QComboBox(this)),
      candles_(new QComboBox(this)), save_(new QPushButton(UiText(kIdSave), this)),
      delete_(new QPushButton(UiText(kIdDelete), this)) {
    latDegrees_ = Spin(this, "latDegrees", 90);
    latMinutes_ = Spin(this, "latMinutes", 59);
    north_ = Radio(this, "north", kIdNorth);
    south_ = Radio(this, "south", kIdSouth);
    lonDegrees_ = Spin(this, "lonDegrees", 180);
    lonMinutes_ = Spin(this, "lonMinutes", 59);
    east_ = Radio(this, "east", kIdEast);
    west_ = Radio(this, "west", kIdWest);
    list_->setObjectName(QStringLiteral("editList"));
    city_->setObjectName(QStringLiteral("city"));
    country_->setObjectName(QStringLiteral("country"));
    zone_->setObjectName(QStringLiteral("zone"));
    clockZone_->setObjectName(QStringLiteral("clockZone"));
    dst_->setObjectName(QStringLiteral("dst"));
    shita_->setObjectName(QStringLiteral("shita"));
    candles_->setObjectName(QStringLiteral("candles"));
    save_->setObjectName(QStringLiteral("save"));
    delete_->setObjectName(QStringLiteral("delete"));
    FillZoneChoices(zone_);
    FillDstChoices(dst_);
    FillCandleChoices(candles_);
    // Typed or chosen: the database has some six hundred zones, so the completer narrows
    // them by any part of the name ("Sydney").
    clockZone_->setEditable(true);
    // Typed text never becomes a new item. Item 0 carries an empty string, so choosing it stores
    // no zone name, and Save checks any typed name against the zone database.
    clockZone_->setInsertPolicy(QComboBox::NoInsert);
    clockZone_->addItem(UiText(kIdClockZoneNone), QString());
    for (const std::string& name : ZoneClockNames())
        clockZone_->addItem(QString::fromStdString(name), QString::fromStdString(name));
    clockZone_->completer()->setFilterMode(Qt::MatchContains);
    clockZone_->completer()->setCompletionMode(QCompleter::PopupCompletion);

    // activated fires only on a user's choice, so the setCurrentIndex call in ClearFields does not
    // re-enter ChooseLocation.
    connect(list_, &QComboBox::activated, this, &CLocationEdit::ChooseLocation);
    for (QLineEdit* field : {city_, country_})
        connect(field, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    // currentIndexChanged also fires for selections made in code, so loading or clearing a
    // location re-evaluates the buttons. The clock zone is left out because Save does not require
    // one.
    for (QComboBox* combo : {zone_, dst_, shita_, candles_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { UpdateButtons(); });
    connect(save_, &QPushButton::clicked, this, &CLocationEdit::Save);
    connect(delete_, &QPushButton::clicked, this, &CLocationEdit::Delete);

    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](int textId, QWidget* widget) {
        grid->addWidget(new QLabel(UiText(textId), this), row, 0);
        grid->addWidget(widget, row++, 1);
    };
    addRow(kIdEditLocation, list_);
    addRow(kIdCity, city_);
    addRow(kIdCountry, country_);
    addRow(kIdLatitude, CoordinateRow(this, latDegrees_, latMinutes_, north_, south_));
    addRow(kIdLongitude, CoordinateRow(this, lonDegrees_, lonMinutes_, east_, west_));
    addRow(kIdTimeZone, zone_);
    addRow(kIdDaylightSaving, dst_);
    addRow(kIdClockZone, clockZone_);
    addRow(kIdShitaForTimes, shita_);
    auto* candleRow = new QWidget(this);
    auto* candleLayout = new QHBoxLayout(candleRow);
    candleLayout->setContentsMargins(0, 0, 0, 0);
    candleLayout->addWidget(candles_);
    candleLayout->addWidget(new QLabel(UiText(kIdMinutesBeforeShkia), candleRow));
    candleLayout->addStretch(1);
    addRow(kIdCandleLighting, candleRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(delete_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addStretch(1);
    ClearFields();
}

// Refills the shita choices, which may have changed on their page, and the list, which the other
// location pages may have added to or sorted. It then clears the fields so that no stale position
// stays chosen.
void CLocationEdit::Activate() {
    FillShitaChoices(shita_, session_.shitot);
    FillList();
    ClearFields();
}

// List position 0 is the prompt, so position n is location n-1; for example, position 3 is
// location 2. Anything outside the session's list gives -1.
int CLocationEdit::Chosen() const {
    const int index = list_->currentIndex() - 1;
    return index >= 0 && index < static_cast<int>(session_.locations.locations.size()) ? index : -1;
}

// The items carry no data, and their positions alone map to the session's locations. The list must
// therefore be rebuilt after any change to that list.
void CLocationEdit::FillList() {
    list_->clear();
    list_->addItem(UiText(kIdChooseFromList));
    for (const LOC_STRUCT& location : session_.locations.locations)
        list_->addItem(CityCountry(location));
}

// North and east are the default directions. Every choice list goes back to item 0: the prompt, or
// no zone for the clock zone.
void CLocationEdit::ClearFields() {
    list_->setCurrentIndex(0);
    city_->clear();
    country_->clear();
    for (QSpinBox* spin : {latDegrees_, latMinutes_, lonDegrees_, lonMinutes_})
        spin->setValue(0);
    north_->setChecked(true);
    east_->setChecked(true);
    for (QComboBox* combo : {zone_, clockZone_, dst_, shita_, candles_})
        combo->setCurrentIndex(0);
    UpdateButtons();
}

void CLocationEdit::ChooseLocation(int) {
    const int index = Chosen();
    if (index < 0) {
        ClearFields();
        return;
    }
    const LOC_STRUCT& l = session_.locations.locations[static_cast<std::size_t>(index)];
    city_->setText(Q(l.city));
    country_->setText(Q(l.country));
    latDegrees_->setValue(l.latitudeDegrees);
    latMinutes_->setValue(l.latitudeMinutes);
    (l.latitudeDirection == kDirectionSouth ? south_ : north_)->setChecked(true);
    lonDegrees_->setValue(l.longitudeDegrees);
    lonMinutes_->setValue(l.longitudeMinutes);
    (l.longitudeDirection == kDirectionWest ? west_ : east_)->setChecked(true);
    SelectChoice(zone_, l.timeZone);
    // Matched by exact name against the item data.
    const int clock = clockZone_->findData(Q(l.zoneName));
    if (clock >= 0)
        clockZone_->setCurrentIndex(clock);
    else
        clockZone_->setEditText(Q(l.zoneName)); // a zone this system lacks stays as stored
    SelectChoice(dst_, l.dstRule);
    SelectChoice(shita_, l.shita);
    SelectChoice(candles_, l.candleLighting);
    UpdateButtons();
}

// Save needs a chosen location, a non-blank city and country, and a real choice in all four lists.
// Delete needs a chosen location and at least two locations, so the list never becomes empty.
void CLocationEdit::UpdateButtons() {
    const bool chosen = Chosen() >= 0;
    bool complete = chosen && !city_->text().trimmed().isEmpty() && !country_->text().trimmed().isEmpty();
    for (QComboBox* combo : {zone_, dst_, shita_, candles_})
        complete = complete && ChoiceValue(combo) != 0;
    save_->setEnabled(complete);
    delete_->setEnabled(chosen && session_.locations.locations.size() >= 2);
}

// The clock zone is checked before the location is touched, so a rejected zone leaves the entry
// unchanged.
void CLocationEdit::Save() {
    const int index = Chosen();
    if (index < 0)
        return;
    // The "none" entry, or a zone of the database: a misspelt zone would silently fall back
    // to the zone number and rule, an hour off half the year.
    QString clockZone = clockZone_->currentText().trimmed();
    // The editable combo reports its text rather than its data, so the text of the none entry has
    // to be mapped to no zone here.
    if (clockZone == UiText(kIdClockZoneNone))
        clockZone.clear();
    // A nonzero ZoneClockRule means the database knows the name. Otherwise a warning naming the
    // zone is shown and nothing is saved.
    if (!clockZone.isEmpty() && ZoneClockRule(clockZone.toStdString()) == 0) {
        ShowMessage(this, MessageKind::Warning, UiText(kIdClockZoneCaption),
                    Q(FormatTemplate(UiText(kIdClockZoneUnknown).toStdWString(), {clockZone.toStdWString()})));
        return;
    }
    LOC_STRUCT& l = session_.locations.locations[static_cast<std::size_t>(index)];
    // This unchanged copy is compared with the chosen default, so the default follows the edit
    // instead of pointing at a location that no longer exists.
    const LOC_STRUCT before = l;
    // Through the store's own rule, so a tab or line break typed or pasted into a name
    // can never shift or split the stored row.
    l.city = StorableLocationText(city_->text().trimmed().toStdWString());
    l.country = StorableLocationText(country_->text().trimmed().toStdWString());
    l.latitudeDegrees = static_cast<std::int16_t>(latDegrees_->value());
    l.latitudeMinutes = static_cast<std::int16_t>(latMinutes_->value());
    l.latitudeDirection = south_->isChecked() ? kDirectionSouth : kDirectionNorth;
    l.longitudeDegrees = static_cast<std::int16_t>(lonDegrees_->value());
    l.longitudeMinutes = static_cast<std::int16_t>(lonMinutes_->value());
    l.longitudeDirection = west_->isChecked() ? kDirectionWest : kDirectionEast;
    l.timeZone = ChoiceValue(zone_);
    l.dstRule = ChoiceValue(dst_);
    l.shita = ChoiceValue(shita_);
    l.candleLighting = ChoiceValue(candles_);
    l.zoneName = StorableLocationText(clockZone.toStdWString());
    // Diaspora is derived from the country on every save rather than edited: 0 for a country
    // IsIsraelCountry accepts, otherwise 1.
    l.diaspora = IsIsraelCountry(l.country) ? 0 : 1;
    if (session_.chosenDefault == before)
        session_.chosenDefault = l;
    session_.SaveLocationChange(this);
    FillList();
    ClearFields();
}

// Refuses when nothing is chosen or only one location is left, and otherwise asks for confirmation
// first.
void CLocationEdit::Delete() {
    const int index = Chosen();
    if (index < 0 || session_.locations.locations.size() < 2)
        return;
    if (!AskYesNo(this, kIdDeleteLocationCaption, kIdDeleteLocationQuestion, QStringLiteral("deleteLocationQuestion")))
        return;
    // The location is copied before deletion, because the element is gone afterwards and is still
    // needed for the comparison with the default.
    const LOC_STRUCT removed = session_.locations.locations[static_cast<std::size_t>(index)];
    DeleteLocation(session_.locations, index);
    const auto& list = session_.locations.locations;
    // The chosen default went with it: the list's own default rule decides.
    if (session_.chosenDefault == removed && std::find(list.begin(), list.end(), removed) == list.end())
        session_.chosenDefault.reset();
    session_.SaveLocationChange(this);
    FillList();
    ClearFields();
}

} // namespace vessant::ui
