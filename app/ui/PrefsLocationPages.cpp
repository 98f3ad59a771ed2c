/*
 * Provides the shared "City, Country" text and the default-location page. That page shows the
 * session's locations in sorted order. It records the user's pick as a copy of the location in
 * session_.chosenDefault.
 */
#include "app/ui/PrefsLocationPages.h"

#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/TextTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vessant::ui {

QString CityCountry(const LOC_STRUCT& location) {
    // The city and the country fill the template's two slots in that order.
    return Q(FormatTemplate(UiText(kIdCityCountry).toStdWString(), {location.city, location.country}));
}

CLocationSelect::CLocationSelect(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(104, kIdPageLocations, parent), session_(session), list_(new QComboBox(this)) {
    list_->setObjectName(QStringLiteral("defaultLocation"));
    // The positions match the session list one for one, with no prompt item. Storing the location
    // itself rather than its position keeps the choice valid when the list is sorted again.
    connect(list_, &QComboBox::activated, this, [this](int index) {
        const auto& locations = session_.locations.locations;
        if (index >= 0 && index < static_cast<int>(locations.size()))
            session_.chosenDefault = locations[static_cast<std::size_t>(index)];
    });
    auto* text = new QLabel(UiText(kIdSelectDefaultText), this);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_);
    layout->addStretch(1);
}

void CLocationSelect::Activate() {
    // Locations added or edited on the other pages are shown in their sorted places.
    SortLocations(session_.locations);
    // The settings record names the default by index, and sorting moved it.
    session_.store.options().defaultLocation = session_.locations.defaultIndex;
    list_->clear();
    for (const LOC_STRUCT& location : session_.locations.locations)
        list_->addItem(CityCountry(location));
    // The session resolves which position to show, so the list reflects the default whether or not
    // one was picked on this visit.
    list_->setCurrentIndex(session_.ResolvedDefaultIndex());
}

} // namespace vessant::ui
