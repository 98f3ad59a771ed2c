// The main window's part in the preferences: opening the sheet, and taking over what it
// changed in the order the window depends on (month and location first, then the
// language, the panels, the toolbar, the caption, the view, the tray, the shortcuts, and
// one save of the settings).

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/Messages.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsSheet.h"
#include "app/ui/PrefsShortcuts.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "calendar/TextTemplate.h"
#include "locations/LocationCoordinates.h"
#include "text/Language.h"
#include "userdata/Reminders.h"
#include "zmanim/ShitotStore.h"

#include <QAction>

namespace vessant::ui {
namespace {

void ReportShortcutFailure(QWidget* parent, ShortcutPlace place, std::error_code error) {
    const QString text = Q(FormatTemplate(UiText(kIdShortcutFailed).toStdWString(),
                                          {ShortcutFile(place).wstring(),
                                           QString::fromStdString(error.message()).toStdWString()}));
    ShowMessage(parent, MessageKind::Warning, UiText(kIdSavingFailed), text);
}

} // namespace

void CMainFrame::RunOptions() {
    PREFS_SESSION session(store_, locations_, ProgramShitot());
    CPreferencesSheet sheet(session, this);
    const bool accepted = RunModal(sheet) == QDialog::Accepted;
    ApplyPreferences(session, accepted);
}

void CMainFrame::ApplyPreferences(PREFS_SESSION& session, bool accepted) {
    const LOC_STRUCT locationBefore = view_->Location();
    if (!accepted) {
        // The settings stay as they were; the stores may have changed under the view.
        if (session.storesChanged) {
            view_->SetLocation(DefaultLocation(locations_));
            RearmReminders();
            UpdateLocationPanes();
        }
        return;
    }

    const OPTIONS_STRUCT before = options_;
    options_ = session.options;
    const int defaultIndex = session.ResolvedDefaultIndex();
    locations_.defaultIndex = defaultIndex;
    options_.defaultLocation = defaultIndex;
    options_.locationRowsRead = before.locationRowsRead;

    // 1. The month takes the transition, the clock and the default location again.
    if (!options_.hoverEnabled)
        view_->Table().SetHover(0);
    Action(kCmdViewHover)->setChecked(options_.hoverEnabled != 0);
    view_->SetLocation(DefaultLocation(locations_));
    view_->RefreshMonth();
    ProgramReminders().SetTransition(options_.gregorianTransition);
    if (view_->Location() != locationBefore || session.storesChanged)
        RearmReminders();

    // 2. The language, when it or the font size changed: every text of the window, its
    // layout direction, the month's fonts and the panels (MainFrameLanguage.cpp).
    if (options_.language != before.language || options_.fontSize != before.fontSize)
        ApplyLanguage();

    // 3. The panels and the caption.
    RefillDayBar();
    RefillYearBar(true);
    setWindowTitle(Q(MainWindowCaption(LanguageState().loadedLanguage)));

    // 4. The month shown: the kind the settings name when it changed.
    if (options_.view != before.view)
        view_->SetMode(options_.view == kModeCivil ? kModeCivil : kModeHebrew);
    view_->update();
    UpdateModeActions();
    UpdateDatePanes();
    UpdateLocationPanes();

    // 5. The tray icon is drawn again in its (maybe new) kind and colour.
    trayDay_ = 0;
    UpdateTray();

    // 6. The shortcuts the Interface page ticked or cleared.
    for (const auto& [wanted, place] : {std::pair{session.autostart, ShortcutPlace::Autostart},
                                        std::pair{session.desktopShortcut, ShortcutPlace::Desktop}}) {
        if (wanted && *wanted != ShortcutExists(place))
            if (const std::error_code error = SetShortcut(place, *wanted))
                ReportShortcutFailure(this, place, error);
    }

    // 7. One save of everything.
    SaveSettings();
}

void CMainFrame::RearmReminders() {
    const LOCATION_COORDINATES where = LocationCoordinates(view_->Location());
    SetReminderLocation(where.longitude, where.latitude, where.zoneOffsetTenths, where.shita, where.dstRule);
    // Alarms waiting for a zman were timed at the old place: time them again.
    for (const auto& [id, reminder] : ProgramReminders().Table()) {
        if (reminder.deleted)
            continue;
        Alarms().Remove(id);
        ArmReminder(id);
    }
}

} // namespace vessant::ui
