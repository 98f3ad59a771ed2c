// The main window's part in backup and restore: the File menu's two commands, reading the
// stores again after a restore, and applying the restored settings to the window.

#include "app/ui/MainFrame.h"

#include "app/settings/ProgramStores.h"
#include "app/ui/BackupDlg.h"
#include "app/ui/BackupTextIds.h"
#include "app/ui/ChildView.h"
#include "app/ui/Messages.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"

namespace vessant::ui {

void CMainFrame::BuildBackupActions() {
    AddAction(kCmdBackup, kIdMenuBackup, -1);
    AddAction(kCmdRestore, kIdMenuRestore, -1);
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
    // The reminders of the restored file, armed at the location the restored settings name.
    view_->SetLocation(DefaultLocation(locations_));
    RearmReminders();
}

void CMainFrame::ReapplySettings() {
    // Texts, layout direction, caption, menus, panels and tray in the restored language.
    ApplyLanguage();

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
