/*
 * Lets the user add a location by picking a place from one of several sources: the built-in Israel
 * table, the built-in world table, or any section of locations.ini. Choosing a source loads its
 * rows into places_. The filter then narrows which of them the places list shows. Choosing a place
 * fills the read-only coordinate and zone fields and preselects the DST rule, shita and
 * candle-lighting choice. Add stays disabled until a place and all three choices are set; adding
 * copies the place with those choices into the session's list and saves it at once.
 */
#include "app/ui/PrefsLocationPages.h"

#include "app/ui/PrefsLocationChoices.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/TextTemplate.h"
#include "locations/LocationList.h"
#include "locations/LocationSources.h"
#include "locations/LocationTables.h"
#include "zmanim/DstRules.h"
#include "zmanim/TimeZones.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

constexpr int kIdIsrael = 881;
constexpr int kIdDiaspora = 882;
constexpr int kSourceIsrael = 0;
constexpr int kSourceWorld = 1;
// Every source position from here on is a locations.ini section, in the order LocationsIniSections
// returned them.
constexpr int kFirstIniSource = 2;
// What a place of the world table starts with: the Diaspora shita of the GR"A and 18
// minutes, as the Pittsburgh row has; the DST rule is for the user to choose.
constexpr std::int16_t kWorldShita = 3;
constexpr std::int16_t kWorldCandleLighting = 2;

// Calls the row accessor with 0, 1, 2 and so on, and stops at the first row whose city starts with
// a zero character. The diaspora flag is passed on for every row: 0 for the Israel table and 1 for
// the world table.
std::vector<LOC_STRUCT> TablePlaces(const LOCATION_TABLE_ENTRY& (*entry)(int), std::int16_t diaspora) {
    std::vector<LOC_STRUCT> places;
    for (int i = 0; *entry(i).city; ++i)
        places.push_back(LocationFromTableEntry(entry(i), diaspora, 0, 0, 0));
    return places;
}

// The direction as its first letter ("N", "E"); the whole word where the two directions of
// a pair start alike, as East and West do in Hebrew (both with mem).
QString Coordinate(int degrees, int minutes, int directionTextId, int oppositeTextId) {
    const QString word = UiText(directionTextId);
    const QString mark = word.left(1) == UiText(oppositeTextId).left(1) ? word : word.left(1);
    // The format template gets degrees, minutes and the mark in that order, so 31, 46 and "N" give
    // the header's "31° 46' N".
    return Q(FormatTemplate(UiText(kIdCoordinateFormat).toStdWString(), {degrees, minutes, mark.toStdWString()}));
}

} // namespace

// Any direction other than south is shown as north. The opposite text id only decides whether one
// letter is enough.
QString LatitudeText(const LOC_STRUCT& l) {
    const bool south = l.latitudeDirection == kDirectionSouth;
    return Coordinate(l.latitudeDegrees, l.latitudeMinutes, south ? kIdSouth : kIdNorth, south ? kIdNorth : kIdSouth);
}

QString LongitudeText(const LOC_STRUCT& l) {
    const bool west = l.longitudeDirection == kDirectionWest;
    return Coordinate(l.longitudeDegrees, l.longitudeMinutes, west ? kIdWest : kIdEast, west ? kIdEast : kIdWest);
}

// Opens locations.ini once for the page's lifetime. It ends by choosing the Israel source, so the
// places list is filled before the page is first shown.
CLocationAdd::CLocationAdd(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(105, kIdPageAddLocation, parent), session_(session),
      locationsIni_(platform::ProfileFile::Open(FindLocationsIni())), sources_(new QComboBox(this)),
      filter_(new QLineEdit(this)), placesList_(new QComboBox(this)), latitude_(new QLineEdit(this)),
      longitude_(new QLineEdit(this)), zone_(new QLabel(this)), dst_(new QComboBox(this)),
      shita_(new QComboBox(this)), candles_(new QComboBox(this)), add_(new QPushButton(UiText(kIdAdd), this)),
      done_(new QLabel(this)) {
    sources_->setObjectName(QStringLiteral("source"));
    filter_->setObjectName(QStringLiteral("filter"));
    placesList_->setObjectName(QStringLiteral("places"));
    latitude_->setObjectName(QStringLiteral("latitude"));
    longitude_->setObjectName(QStringLiteral("longitude"));
    zone_->setObjectName(QStringLiteral("zone"));
    dst_->setObjectName(QStringLiteral("dst"));
    shita_->setObjectName(QStringLiteral("shita"));
    candles_->setObjectName(QStringLiteral("candles"));
    add_->setObjectName(QStringLiteral("add"));
    done_->setObjectName(QStringLiteral("added"));

    sources_->addItem(UiText(kIdIsrael));
    sources_->addItem(UiText(kIdDiaspora));
    // Sections come after the two built-in entries, so their positions line up with
    // kFirstIniSource and the constants ChooseSource tests.
    for (const std::wstring& section : LocationsIniSections(locationsIni_))
        sources_->addItem(Q(section));
    // setCurrentIndex does not emit activated, so the places are loaded by the explicit
    // ChooseSource call at the end.
    sources_->setCurrentIndex(kSourceIsrael);
    filter_->setPlaceholderText(UiText(kIdFilterHint));
    filter_->setClearButtonEnabled(true);
    latitude_->setReadOnly(true);
    longitude_->setReadOnly(true);
    FillDstChoices(dst_);
    FillShitaChoices(shita_, session_.shitot);
    FillCandleChoices(candles_);
    add_->setEnabled(false);

    // activated fires only on a user's choice, so the selections ChoosePlace makes in code do not
    // re-enter these slots.
    connect(sources_, &QComboBox::activated, this, &CLocationAdd::ChooseSource);
    // Each keystroke rebuilds the places list from places_, which also resets the chosen place.
    connect(filter_, &QLineEdit::textChanged, this, [this] { FillPlaces(); });
    connect(placesList_, &QComboBox::activated, this, &CLocationAdd::ChoosePlace);
    for (QComboBox* combo : {dst_, shita_, candles_})
        connect(combo, &QComboBox::activated, this, [this] { UpdateAddButton(); });
    connect(add_, &QPushButton::clicked, this, &CLocationAdd::Add);

    auto* form = new QFormLayout;
    form->addRow(UiText(kIdSelectSource), sources_);
    form->addRow(QString(), filter_);
    form->addRow(UiText(kIdLocationsLabel), placesList_);
    form->addRow(UiText(kIdLatitude), latitude_);
    form->addRow(UiText(kIdLongitude), longitude_);
    form->addRow(UiText(kIdTimeZone), zone_);
    form->addRow(UiText(kIdDaylightSaving), dst_);
    form->addRow(UiText(kIdShitaForTimes), shita_);
    auto* candleRow = new QHBoxLayout;
    candleRow->addWidget(candles_);
    candleRow->addWidget(new QLabel(UiText(kIdMinutesBeforeShkia), this));
    candleRow->addStretch(1);
    form->addRow(UiText(kIdCandleLighting), candleRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(add_, 0, Qt::AlignRight);
    layout->addWidget(done_);
    layout->addStretch(1);
    ChooseSource(kSourceIsrael);
}

void CLocationAdd::Activate() {
    // Shitot may have been added or renamed on their page since.
    const int shita = ChoiceValue(shita_);
    // The shita is read first because refilling clears the list. If that shita no longer exists,
    // SelectChoice falls back to the prompt and UpdateAddButton disables Add again.
    FillShitaChoices(shita_, session_.shitot);
    SelectChoice(shita_, shita);
    UpdateAddButton();
}

// Remembers the source so that ChoosePlace can pick its defaults, then loads its places and
// rebuilds the list. An index below 0 leaves no places.
void CLocationAdd::ChooseSource(int index) {
    source_ = index;
    if (index == kSourceIsrael)
        places_ = TablePlaces(&IsraelTableEntry, 0);
    else if (index == kSourceWorld)
        places_ = TablePlaces(&WorldTableEntry, 1);
    else if (index >= kFirstIniSource)
        places_ = LocationsIniRows(locationsIni_, sources_->itemText(index).toStdWString());
    else
        places_.clear();
    FillPlaces();
}

// The prompt item carries -1. Each shown place carries its index in places_ rather than its list
// position, because the filter skips rows. The filter is a case-insensitive substring match on the
// "City, Country" text, so typing a country name keeps all of its cities.
void CLocationAdd::FillPlaces() {
    const QString filter = filter_->text().trimmed();
    placesList_->clear();
    placesList_->addItem(UiText(kIdChooseFromList), -1);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const QString text = CityCountry(places_[i]);
        if (filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive))
            placesList_->addItem(text, static_cast<int>(i));
    }
    // With one place left, it is the one meant.
    ChoosePlace(placesList_->count() == 2 ? 1 : 0);
}

// The prompt, or data outside places_, empties the coordinate and zone fields but leaves the three
// choices as they were.
void CLocationAdd::ChoosePlace(int index) {
    placesList_->setCurrentIndex(index);
    const int p = placesList_->itemData(index).toInt();
    if (p < 0 || p >= static_cast<int>(places_.size())) {
        latitude_->clear();
        longitude_->clear();
        zone_->clear();
        UpdateAddButton();
        return;
    }
    const LOC_STRUCT& place = places_[static_cast<std::size_t>(p)];
    latitude_->setText(LatitudeText(place));
    longitude_->setText(LongitudeText(place));
    // A place of locations.ini keeps its clock by its IANA zone; the zone number stays for
    // readers that know only the number.
    zone_->setText(place.zoneName.empty() ? Q(ZoneName(place.timeZone))
                                          : Q(ZoneName(place.timeZone)) + QStringLiteral(" (") + Q(place.zoneName) +
                                                QStringLiteral(")"));
    // The Israel table has a fixed DST rule and shita and a per-city candle-lighting time. The
    // world table gets the fixed shita and candle-lighting above. A locations.ini row brings its
    // own values; a value that is not among the choices selects the prompt.
    if (source_ == kSourceIsrael) {
        SelectChoice(dst_, kIsraelTableDstRule);
        SelectChoice(shita_, kIsraelTableShita);
        SelectChoice(candles_, IsraelTableCandleLighting(place.city));
    } else if (source_ == kSourceWorld) {
        // The table knows no DST rule: one left from another place would be a guess.
        SelectChoice(dst_, 0);
        SelectChoice(shita_, kWorldShita);
        SelectChoice(candles_, kWorldCandleLighting);
    } else {
        SelectChoice(dst_, place.dstRule);
        SelectChoice(shita_, place.shita);
        SelectChoice(candles_, place.candleLighting);
    }
    done_->clear();
    UpdateAddButton();
}

void CLocationAdd::UpdateAddButton() {
    // The data check rejects the prompt (-1). The index check is also needed: with no items,
    // currentIndex is -1 and currentData converts to 0, which the data check alone would let
    // through.
    const bool placeChosen = placesList_->currentData().toInt() >= 0 && placesList_->currentIndex() > 0;
    add_->setEnabled(placeChosen && ChoiceValue(dst_) != 0 && ChoiceValue(shita_) != 0 && ChoiceValue(candles_) != 0);
}

// Copies the chosen place and replaces its DST rule, shita and candle lighting with the page's
// choices, then appends it to the session's list and saves.
void CLocationAdd::Add() {
    const int p = placesList_->currentData().toInt();
    if (p < 0 || p >= static_cast<int>(places_.size()))
        return;
    LOC_STRUCT location = places_[static_cast<std::size_t>(p)];
    location.dstRule = ChoiceValue(dst_);
    location.shita = ChoiceValue(shita_);
    location.candleLighting = ChoiceValue(candles_);
    AddLocation(session_.locations, location);
    session_.SaveLocationChange(this);
    // Disabling the button keeps a second click from adding the same place twice. Choosing a place
    // or changing a choice enables it again.
    add_->setEnabled(false);
    done_->setText(Q(FormatTemplate(UiText(kIdLocationAdded).toStdWString(), {CityCountry(location).toStdWString()})));
}

} // namespace vessant::ui
