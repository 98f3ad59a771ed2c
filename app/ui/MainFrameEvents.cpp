// The main window's part in the user's events and reminders: their commands, the
// dialogs they open, and what the window refreshes after a change.

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/EventAddDlg.h"
#include "app/ui/EventIcons.h"
#include "app/ui/EventsListDlg.h"
#include "app/ui/Messages.h"
#include "app/ui/RemindersSheet.h"
#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"
#include "userdata/EventList.h"
#include "userdata/Reminders.h"

#include <QAction>

namespace vessant::ui {
namespace {

constexpr int kDoubleClickAddsEvent = 1; // "Day double click"

} // namespace

void CMainFrame::BuildEventActions() {
    struct EVENT_COMMAND {
        int command;
        int textId;
    };
    const EVENT_COMMAND commands[] = {
        {kCmdAddEvent, kIdButtonAddEvent}, {kCmdAddEventMenu, kIdMenuAdd}, {kCmdEvents, kIdButtonEvents},
        {kCmdEventsMenu, kIdMenuList},     {kCmdReminders, kIdMenuReminders},
    };
    for (const EVENT_COMMAND& c : commands) {
        auto* action = new QAction(UiText(c.textId), this);
        action->setObjectName(QStringLiteral("command%1").arg(c.command));
        if (const QString prompt = CommandPrompt(c.command); !prompt.isEmpty()) {
            action->setStatusTip(prompt);
            action->setToolTip(CommandTip(c.command));
        }
        connect(action, &QAction::triggered, this, [this, command = c.command] { RunCommand(command); });
        actions_[c.command] = action;
    }
    Action(kCmdAddEvent)->setIcon(AddEventImage());
    Action(kCmdEvents)->setIcon(EventsImage());

    connect(view_, &CChildView::AddEventRequested, this, [this] { RunCommand(kCmdAddEventMenu); });
    connect(view_, &CChildView::DayDoubleClicked, this, [this] {
        if (options_.dayDoubleClick == kDoubleClickAddsEvent)
            RunCommand(kCmdAddEvent);
    });
}

void CMainFrame::RunEventsCommand(int command) {
    switch (command) {
    case kCmdAddEvent:
    case kCmdAddEventMenu: {
        CUserEventAdd dialog(view_->Selected(), view_->Mode(), this);
        if (RunModal(dialog) == QDialog::Accepted)
            RefreshAfterUserData();
        return;
    }
    case kCmdEvents:
    case kCmdEventsMenu: {
        CEventList& events = UserEvents();
        CUserEventsList dialog(events, options_.gregorianTransition, this);
        const int result = RunModal(dialog);
        // A Delete writes at once, so the month may have changed whatever the result.
        RefreshAfterUserData();
        if (result == kEventsListJumped)
            view_->GoToDate(events.DayBeingTested());
        return;
    }
    case kCmdReminders: {
        CRemindersSheet sheet(options_.clockFormat, this);
        RunModal(sheet);
        RefreshAfterUserData();
        return;
    }
    default:
        return;
    }
}

void CMainFrame::RefreshAfterUserData() {
    view_->Table().Refresh();
    view_->update();
    RefillDayBar();
    UpdateTray();
    // Every reminder still wanted has its alarm: one already waiting stays as it is.
    for (const auto& [id, reminder] : ProgramReminders().Table())
        if (reminder.deleted == 0)
            ArmReminder(id);
}

} // namespace vessant::ui
