// The main window's part in backup and restore: the File menu's two commands, reading the
// stores again after a restore, and applying the restored settings to the window.

#include "app/ui/MainFrame.h"

#include "app/settings/ProgramStores.h"
#include "app/ui/BackupDlg.h"
#include "app/ui/BackupTextIds.h"
#include "app/ui/ChildView.h"
#include "app/ui/DayDetailsBar.h"
#include "app/ui/Messages.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/YearDetailsBar.h"
#include "locations/LocationCoordinates.h"
#include "text/Language.h"
#include "userdata/Reminders.h"

#include <QAction>
#include <QStatusBar>
#include <QToolBar>

namespace vessant::ui {
namespace {

// Toolbar commands that other parts of the window add, and the texts of their labels.
constexpr int kCmdAddEvent = 32775;
constexpr int kCmdEvents = 32782;
constexpr int kCmdOptions = 32779;
constexpr int kIdButtonAddEvent = 765;
constexpr int kIdButtonEvents = 766;
constexpr int kIdButtonOptions = 768;

// The toolbar's commands with the texts of their labels.
struct TOOLBAR_LABEL {
    int command;
    int textId;
};
constexpr TOOLBAR_LABEL kToolbarLabels[] = {
    {kCmdFile, kIdButtonFile},         {kCmdPrint, kIdButtonPrint},     {kCmdToday, kIdButtonToday},
    {kCmdDetails, kIdButtonDetails},   {kCmdCivil, kIdButtonCivil},     {kCmdHebrew, kIdButtonHebrew},
    {kCmdAddEvent, kIdButtonAddEvent}, {kCmdEvents, kIdButtonEvents},   {kCmdLocation, kIdButtonLocation},
    {kCmdOptions, kIdButtonOptions},   {kCmdHelp, kIdButtonHelp},
};

} // namespace

void CMainFrame::BuildBackupActions() {
    AddAction(kCmdBackup, UiText(kIdMenuBackup), -1);
    AddAction(kCmdRestore, UiText(kIdMenuRestore), -1);
}

void CMainFrame::Backup() {
    CBackupDlg dialog(options_.dataFolder, this);
    RunModal(dialog);
}

void CMainFrame::Restore() {
    CRestoreDlg dialog(options_.dataFolder, [this] { ReloadStores(); }, this);
    RunModal(dialog);
    ReapplySettings();
}

void CMainFrame::ReloadStores() {
    // Nothing is written: the restored files are already the stored state.
    const STORE_LOAD_RESULT loaded = LoadProgramStores(options_.dataFolder, false);
    if (loaded.options)
        ReportSaveFailure(this, options_.iniPath, loaded.options);
    // The reminders of the restored file, armed at the location the window now shows.
    const LOCATION_COORDINATES where = LocationCoordinates(DefaultLocation(locations_));
    SetReminderLocation(where.longitude, where.latitude, where.zoneOffsetTenths, where.shita, where.dstRule);
    for (const auto& [id, reminder] : ProgramReminders().Table())
        ArmReminder(id);
}

void CMainFrame::ReapplySettings() {
    const int loaded = LoadLanguage(options_.language);
    const Qt::LayoutDirection direction = IsHebrewInterface() ? Qt::RightToLeft : Qt::LeftToRight;
    for (QWidget* part : std::initializer_list<QWidget*>{toolbar_, statusBar(), dayBar_, yearBar_})
        part->setLayoutDirection(direction);
    dayBar_->setWindowTitle(UiText(kIdDayDetailsCaption));
    yearBar_->setWindowTitle(UiText(kIdYearDetailsCaption));
    for (const TOOLBAR_LABEL& label : kToolbarLabels)
        if (QAction* action = Action(label.command))
            action->setText(UiText(label.textId));
    toolbar_->update();
    setWindowTitle(Q(MainWindowCaption(loaded)));

    // The settings' location and kind of month replace whatever the session chose.
    view_->SetLocation(DefaultLocation(locations_));
    view_->SetMode(options_.view == kModeCivil ? kModeCivil : kModeHebrew);
    view_->RefreshMonth();
    UpdateModeActions();
    UpdateDatePanes();
    UpdateLocationPanes();
    RefillDayBar();
    RefillYearBar(true);
    UpdateTray();
    view_->repaint();
}

} // namespace vessant::ui
