// The main window's part in the details panels: creating and docking them, their
// commands, the Details button, and when each is filled again.

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/DayDetailsBar.h"
#include "app/ui/PanelIcons.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/YearDetailsBar.h"
#include "text/Language.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace vessant::ui {
namespace {

// Values stored in options_.lastDetailsBar by RunDetailsCommand: the Details button opens the year
// panel only when the stored value is 2, so any other value falls back to the day panel.
constexpr int kDayBarChosen = 1;  // "Last details bar"
constexpr int kYearBarChosen = 2;
// Compared with options_.dayDoubleClick: a double click on a day shows the day panel only when the
// setting holds this value.
constexpr int kDoubleClickShowsDetails = 0; // "Day double click"

} // namespace

void CMainFrame::BuildDetailsBars() {
    dayBar_ = new CDayDetailsBar(this);
    yearBar_ = new CYearDetailsBar(this);
    addDockWidget(Qt::RightDockWidgetArea, dayBar_);
    addDockWidget(Qt::RightDockWidgetArea, yearBar_);
    // Places the year panel below the day panel in the same right-hand dock area.
    splitDockWidget(dayBar_, yearBar_, Qt::Vertical);

    // A panel hidden is not filled; it is filled when it shows again.
    connect(dayBar_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // RefillDayBar and RefillYearBar set these flags when they skip a hidden panel, so a panel
        // that missed no change is not filled again when it shows.
        if (visible && dayBarStale_)
            RefillDayBar();
    });
    connect(yearBar_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && yearBarStale_)
            RefillYearBar(true);
    });
    // On a new selection the day panel always refills; the year panel refills only if the selected
    // Hebrew year differs from the one it shows, or if it is stale.
    connect(view_, &CChildView::SelectionChanged, this, [this](bool) {
        RefillDayBar();
        RefillYearBar(false);
    });
    connect(view_, &CChildView::DayDetailsRequested, this, [this] { RunCommand(kCmdShowDayDetails); });
    connect(view_, &CChildView::DayDoubleClicked, this, [this] {
        if (options_.dayDoubleClick == kDoubleClickShowsDetails)
            RunCommand(kCmdShowDayDetails);
    });

    AddCommandAction(kCmdDetails, kIdButtonDetails)->setIcon(DetailsButtonImage());
    AddCommandAction(kCmdDayDetails, kIdDayDetailsCaption);
    AddCommandAction(kCmdYearDetails, kIdYearDetailsCaption);
    // The toggle actions Qt makes for each dock get fixed object names so that they can be looked
    // up by name.
    dayBar_->toggleViewAction()->setObjectName(QStringLiteral("viewDayDetails"));
    yearBar_->toggleViewAction()->setObjectName(QStringLiteral("viewYearDetails"));

    // The first fill; a panel that is still hidden here is only marked stale.
    RefillDayBar();
    RefillYearBar(true);
}

void CMainFrame::AddDetailsButton() {
    // The button runs the panel chosen last; its arrow opens menu 210.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu210"));
    menu->addAction(Action(kCmdDayDetails));
    menu->addAction(Action(kCmdYearDetails));
    auto* button = new QToolButton(toolbar_);
    button->setObjectName(QStringLiteral("detailsButton"));
    button->setDefaultAction(Action(kCmdDetails));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->addWidget(button);
}

void CMainFrame::RunDetailsCommand(int command) {
    switch (command) {
    case kCmdDetails:
        // Runs the chosen panel's own command, so the Details button toggles that panel and
        // records it as chosen again.
        RunDetailsCommand(options_.lastDetailsBar == kYearBarChosen ? kCmdYearDetails : kCmdDayDetails);
        return;
    case kCmdDayDetails:
        options_.lastDetailsBar = kDayBarChosen;
        // Shows a hidden panel and hides a shown one; the refill after it marks the panel stale
        // when it has just been hidden.
        dayBar_->setVisible(dayBar_->isHidden());
        RefillDayBar();
        // Keeps the last chosen panel in the stored settings.
        SaveSettings();
        return;
    case kCmdYearDetails:
        options_.lastDetailsBar = kYearBarChosen;
        yearBar_->setVisible(yearBar_->isHidden());
        RefillYearBar(true);
        SaveSettings();
        return;
    case kCmdShowDayDetails:
        // Unlike kCmdDayDetails, this never hides the panel and records no choice; raise() brings
        // the panel forward if other docks cover it.
        dayBar_->show();
        dayBar_->raise();
        RefillDayBar();
        return;
    default:
        return;
    }
}

void CMainFrame::RefillDayBar() {
    // The flag is worked out again on every call: a hidden panel is marked to be filled when it
    // shows, and a shown one is filled now and cleared.
    dayBarStale_ = dayBar_->isHidden();
    if (dayBarStale_)
        return;
    dayBar_->Fill(view_->Selected(), view_->Table().DayInputs(), options_.clockFormat, options_.fontSize);
}

void CMainFrame::RefillYearBar(bool force) {
    if (yearBar_->isHidden()) {
        yearBarStale_ = true;
        return;
    }
    // Without force, the fill is skipped when the panel already shows the selected Hebrew year and
    // missed no change; for example, moving from 3 to 10 Nisan of the same year leaves the year
    // panel as it is.
    if (!force && !yearBarStale_ && yearBar_->Year() == view_->Selected().hebYear)
        return;
    yearBarStale_ = false;
    yearBar_->Fill(view_->Selected(), options_.gregorianTransition, options_.fontSize, IsHebrewInterface());
}

} // namespace vessant::ui
