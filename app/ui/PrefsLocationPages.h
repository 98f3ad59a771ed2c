#pragma once
// The location pages of the preferences: choosing the default location, adding places
// from the built-in tables and locations.ini, and editing or deleting a location. Every
// change to the list is saved at once; the choice of default acts when the sheet closes
// with OK.

#include "app/ui/PrefsPage.h"
#include "locations/LocationStruct.h"
#include "platform/ProfileFile.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vessant::ui {

struct PREFS_SESSION;

// Dialog 104: the default location.
class CLocationSelect : public CSheetPage {
    Q_OBJECT
public:
    explicit CLocationSelect(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;

private:
    PREFS_SESSION& session_;
    QComboBox* list_;
};

// Dialog 105: a new location from a list of places.
class CLocationAdd : public CSheetPage {
    Q_OBJECT
public:
    explicit CLocationAdd(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;

private:
    void ChooseSource(int index);
    void FillPlaces();
    void ChoosePlace(int index);
    void UpdateAddButton();
    void Add();

    PREFS_SESSION& session_;
    platform::ProfileFile locationsIni_;
    std::vector<LOC_STRUCT> places_;   // the chosen source's places
    int source_ = -1;                  // 0 Israel, 1 Diaspora, 2.. sections of locations.ini
    QComboBox* sources_;
    QLineEdit* filter_;
    QComboBox* placesList_;
    QLineEdit* latitude_;
    QLineEdit* longitude_;
    QLabel* zone_;
    QComboBox* dst_;
    QComboBox* shita_;
    QComboBox* candles_;
    QPushButton* add_;
    QLabel* done_;
};

// Dialog 106: changing or deleting one of the user's locations.
class CLocationEdit : public CSheetPage {
    Q_OBJECT
public:
    explicit CLocationEdit(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;

private:
    void FillList();
    void ChooseLocation(int index);
    void ClearFields();
    void UpdateButtons();
    void Save();
    void Delete();
    int Chosen() const; // index into the list, or -1

    PREFS_SESSION& session_;
    QComboBox* list_;
    QLineEdit* city_;
    QLineEdit* country_;
    QSpinBox* latDegrees_;
    QSpinBox* latMinutes_;
    QRadioButton* north_;
    QRadioButton* south_;
    QSpinBox* lonDegrees_;
    QSpinBox* lonMinutes_;
    QRadioButton* east_;
    QRadioButton* west_;
    QComboBox* zone_;
    QComboBox* clockZone_; // an IANA zone, whose clock then replaces zone_ and dst_
    QComboBox* dst_;
    QComboBox* shita_;
    QComboBox* candles_;
    QPushButton* save_;
    QPushButton* delete_;
};

// "City, Country" as the location lists show it.
QString CityCountry(const LOC_STRUCT& location);
// Coordinates as the Add page shows them: "31° 46' N", "35° 14' E".
QString LatitudeText(const LOC_STRUCT& location);
QString LongitudeText(const LOC_STRUCT& location);

} // namespace vessant::ui
