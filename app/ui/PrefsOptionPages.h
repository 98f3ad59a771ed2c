#pragma once
// The pages of the preferences sheet that edit settings of OPTIONS_STRUCT: Display, Month
// view, Interface, Print Month, Gregorian Transition, and System Information. Each edits
// the sheet's copy of the settings (PREFS_SESSION::options).

#include "app/ui/PrefsPage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vessant::ui {

struct PREFS_SESSION;

// Dialog 122: clock format, month shown at start, hover, haftarah custom, font size and
// the interface language.
class CPreferencesDisplay : public CSheetPage {
    Q_OBJECT
public:
    explicit CPreferencesDisplay(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;

private:
    void ChooseLanguage(int index);
    PREFS_SESSION& session_;
    QComboBox* languages_;
    QLabel* message1_;
    QLabel* message2_;
    QPushButton* go_;
};

// Dialog 175: what the month shows, and what a double click on a day does.
class CPreferencesMonth : public CSheetPage {
    Q_OBJECT
public:
    explicit CPreferencesMonth(PREFS_SESSION& session, QWidget* parent = nullptr);
};

// Dialog 1000: what the printed month shows.
class CPreferencesPrintMonth : public CSheetPage {
    Q_OBJECT
public:
    explicit CPreferencesPrintMonth(PREFS_SESSION& session, QWidget* parent = nullptr);
};

// Dialog 125: the tray, starting minimized, starting with the desktop session and the
// desktop shortcut.
class CPreferencesInterface : public CSheetPage {
    Q_OBJECT
public:
    explicit CPreferencesInterface(PREFS_SESSION& session, QWidget* parent = nullptr);
};

// Dialog 121: the date of the change from the Julian to the Gregorian calendar.
class CGregorian : public CSheetPage {
    Q_OBJECT
public:
    explicit CGregorian(PREFS_SESSION& session, QWidget* parent = nullptr);
};

// Dialog 1006: where the data and settings files are.
class CSystemInfo : public CSheetPage {
    Q_OBJECT
public:
    explicit CSystemInfo(PREFS_SESSION& session, QWidget* parent = nullptr);
};

} // namespace vessant::ui
