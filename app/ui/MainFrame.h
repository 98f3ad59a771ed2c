#pragma once
// The main window: toolbar, menu bar, the month view, the status bar with its dated panes,
// the minute timer, the tray icon, and the window placement kept between runs.

#include "app/settings/OptionsStore.h"
#include "locations/LocationList.h"

#include <QMainWindow>

#include <map>

class QLabel;
class QProcess;
class QSystemTrayIcon;
class QTimer;
class QToolBar;

namespace vessant::ui {

class CChildView;
class CDayDetailsBar;
class CYearDetailsBar;
struct PREFS_SESSION;

// Command numbers of the window.
enum Command : int {
    kCmdFile = 32773, kCmdToday = 32803, kCmdCivil = 32804, kCmdHebrew = 32805,
    kCmdViewHebrew = 32793, kCmdViewCivil = 32796, kCmdLocation = 32786, kCmdHelp = 32827,
    kCmdHelpTopics = 32846, kCmdAcknowledgments = 32859, kCmdDisclaimer = 32854,
    kCmdDonations = 32845, kCmdExport = 32857, kCmdAbout = 57664, kCmdExit = 57665, kCmdBarMitzvah = 32855,
    kCmdBatMitzvah = 32856, kCmdViewHover = 20006, kCmdViewMenu = 20007, kCmdViewToolbar = 20008,
    kCmdDetails = 32890, kCmdDayDetails = 32891, kCmdYearDetails = 32853, kCmdShowDayDetails = 32852,
    kCmdOptions = 32779,
    kCmdBackup = 32860, kCmdRestore = 32861
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(COptionsStore& store, LOCATION_LIST& locations, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CChildView* View() const { return view_; }
    // Status-bar pane 104, 105, 106 or 107.
    QLabel* Pane(int id) const;
    QAction* Action(int command) const;
    QToolBar* ToolBar() const { return toolbar_; }
    CDayDetailsBar* DayBar() const { return dayBar_; }
    CYearDetailsBar* YearBar() const { return yearBar_; }

    // Applies the stored placement (or the default one) and shows the window.
    void ShowAtStart();
    // Runs a command of the toolbar, the menus or the popup menu.
    void RunCommand(int command);
    // Another start of the program asked for this window.
    void BringToFront();
    // A reminder's alarm is due (from the scheduler thread, queued to this thread).
    void ReminderDue(int id);
    // The minute timer's work: today again, the panes, the tray.
    void OnTimer();
    // The view's location changed by the quick change.
    void SetCurrentLocation(int index);
    // The placement as it would be saved now.
    WINDOW_PLACEMENT CurrentPlacement() const;
    // The export's proposed file name: the year shown and the language's abbreviation.
    QString ExportFileName() const;
    // The docking layout file beside the settings.
    std::filesystem::path BarStateFile() const;
    // Loads the interface language of the settings and brings the whole window to it:
    // every text, the right-to-left or left-to-right layout, the month and the panels
    // (MainFrameLanguage.cpp).
    void ApplyLanguage();

    // Takes over what the preferences sheet changed, after it closed with OK (and, with
    // Cancel, only what the location and shita stores saved meanwhile): MainFramePrefs.cpp.
    void ApplyPreferences(PREFS_SESSION& session, bool accepted);
    // After a restore: the stores read again from the data folder and the reminders armed
    // anew (MainFrameBackup.cpp).
    void ReloadStores();
    // After the restore dialog closes: language, captions, labels, location, kind of month
    // and panes as the settings now say.
    void ReapplySettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A command's action, its text, prompt and tool tip from the string table by textId.
    QAction* AddCommandAction(int command, int textId);
    // The same with its toolbar image (-1 none).
    QAction* AddAction(int command, int textId, int image);
    void RetranslateActions();
    void ApplyLayoutDirection();
    void SizePanes();
    void BuildActions();
    void BuildMenuBar();
    void BuildToolBar();
    void BuildStatusBar();
    // The details panels (MainFrameDetails.cpp).
    void BuildDetailsBars();
    void AddDetailsButton();
    void RunDetailsCommand(int command);
    void RefillDayBar();
    void RefillYearBar(bool force);
    // The user's events and reminders (MainFrameEvents.cpp).
    void BuildEventActions();
    void RunEventsCommand(int command);
    void RefreshAfterUserData();
    void UpdateDatePanes();
    void UpdateLocationPanes();
    void UpdateModeActions();
    void UpdateTray();
    void HideInTray();
    void RestoreFromTray();
    void StartHelp();
    void Export();
    // The calendar file (MainFrameIcs.cpp).
    void ExportCalendar();
    // Printing (MainFramePrint.cpp): its commands, the Print button with menu 172.
    void BuildPrintActions();
    void AddPrintButton();
    void RunPrintCommand(int command);
    void RunPrintJob(int kind, bool preview);
    // Backup and restore (MainFrameBackup.cpp).
    void BuildBackupActions();
    void Backup();
    void Restore();
    void SaveSettings();
    // The preferences (MainFramePrefs.cpp).
    void RunOptions();
    void RearmReminders();
    QString TodayText() const;

    COptionsStore& store_;
    OPTIONS_STRUCT& options_;
    LOCATION_LIST& locations_;
    CChildView* view_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, QLabel*> panes_;
    QTimer* timer_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    int trayDay_ = 0;
    bool restoreMaximized_ = false;
    bool exiting_ = false;
    QProcess* help_ = nullptr;
    CDayDetailsBar* dayBar_ = nullptr;
    CYearDetailsBar* yearBar_ = nullptr;
    bool dayBarStale_ = true;  // to be filled when next shown
    bool yearBarStale_ = true;
};

} // namespace vessant::ui
