/*
 * Runs the main window: it builds the actions first, then the menus, toolbar and status panes that
 * reuse them, and routes every command through RunCommand. The view's selection, hover and mode
 * signals, together with a 61-second timer, keep the four status panes, the mode buttons and the
 * tray text current. The tray icon takes part in minimizing and closing: the options decide
 * whether those hide the window in the tray, and restoreMaximized_ remembers how to bring it back.
 * On a real close, the placement and the docking layout are written to the data folder, and the
 * next run reads them back.
 */
#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/DayDetailsBar.h"
#include "app/ui/Dialogs.h"
#include "app/ui/HelpProgram.h"
#include "app/ui/IcsTextIds.h"
#include "app/ui/Icons.h"
#include "app/ui/Messages.h"
#include "app/ui/PrefsIcon.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/StatusTexts.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/UserDataTextIds.h"
#include "app/ui/YearDetailsBar.h"
#include "calendar/CalendarTexts.h"
#include "calendar/ClockText.h"
#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "locations/LocationCoordinates.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "text/Language.h"
#include "text/TextTable.h"
#include "dayview/DayBuilder.h"
#include "dayview/ExportCsv.h"
#include "userdata/Reminders.h"
#include "zmanim/Zmanim.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace vessant::ui {
namespace {

// Timer period of 61 seconds; each timeout runs OnTimer.
constexpr int kMinuteTimerMs = 61000;

// Size of the primary screen, or 1024x768 when there is no primary screen.
QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

// Order matters here: the language loads before any text is read, the actions exist before the
// menus and toolbar that look them up, and the details bars exist before the menu bar takes their
// toggle actions.
CMainFrame::CMainFrame(COptionsStore& store, LOCATION_LIST& locations, QWidget* parent)
    : QMainWindow(parent), store_(store), options_(store.options()), locations_(locations) {
    setObjectName(QStringLiteral("mainFrame"));
    // Creating the view loads the interface language and the text table.
    const int loaded = LoadLanguage(options_.language);
    setWindowTitle(Q(MainWindowCaption(loaded)));
    setWindowIcon(ProgramIcon());
    ApplyLayoutDirection();

    // The view keeps a left-to-right layout even when ApplyLayoutDirection turned the window right
    // to left.
    view_ = new CChildView(options_, DefaultLocation(locations_), this);
    view_->setLayoutDirection(Qt::LeftToRight);
    setCentralWidget(view_);

    // Action() returns null for a command not added yet, and the builders below use its result
    // without checking, so BuildActions and BuildEventActions must come first.
    BuildActions();
    BuildEventActions();
    BuildDetailsBars();
    BuildMenuBar();
    BuildToolBar();
    BuildStatusBar();

    // The window's edges move in steps of 7 pixels, so the seven columns share the width.
    setSizeIncrement(7, 7);
    const QSize screen = ScreenSize();
    // The minimum size depends on the screen: a 1366x768 screen gives 800x600, and a 1000x700
    // screen gives 600x400.
    setMinimumSize(screen.width() <= 1000 ? 600 : 800, screen.height() <= 700 ? 400 : 600);

    connect(view_, &CChildView::SelectionChanged, this, [this](bool) {
        UpdateDatePanes();
        UpdateLocationPanes();
    });
    connect(view_, &CChildView::HoverChanged, this, [this](int) { UpdateDatePanes(); });
    connect(view_, &CChildView::ModeChanged, this, [this](int) { UpdateModeActions(); });

    // The tray icon is created hidden; only HideInTray shows it.
    tray_ = new QSystemTrayIcon(ProgramIcon(), this);
    auto* trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    // "About..." of the tray menu starts the help, like the Help button.
    KeepTextId(trayMenu->addAction(UiText(kIdTrayAbout), this, [this] { RunCommand(kCmdHelp); }), kIdTrayAbout);
    KeepTextId(trayMenu->addAction(UiText(kIdMenuExit), this, [this] { RunCommand(kCmdExit); }), kIdMenuExit);
    tray_->setContextMenu(trayMenu);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            RestoreFromTray();
    });

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("minuteTimer"));
    timer_->setInterval(kMinuteTimerMs);
    connect(timer_, &QTimer::timeout, this, &CMainFrame::OnTimer);
    timer_->start();

    // The status panes exist only after BuildStatusBar, so these first fills must come after it.
    UpdateModeActions();
    UpdateDatePanes();
    UpdateLocationPanes();
    UpdateTray();

    // The docking layout of the last run.
    QFile state(QString::fromStdWString(BarStateFile().wstring()));
    if (state.open(QIODevice::ReadOnly))
        restoreState(state.readAll());
}

CMainFrame::~CMainFrame() = default;

// The file lives in the data folder, the same folder as the settings.
std::filesystem::path CMainFrame::BarStateFile() const {
    return options_.dataFolder / "Vessant3-BarState";
}

// Returns null for any id other than 104 to 107.
QLabel* CMainFrame::Pane(int id) const {
    auto it = panes_.find(id);
    return it == panes_.end() ? nullptr : it->second;
}

// Returns null for a command that was never added.
QAction* CMainFrame::Action(int command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

// A negative image means no toolbar icon.
QAction* CMainFrame::AddAction(int command, int textId, int image) {
    QAction* action = AddCommandAction(command, textId);
    if (image >= 0)
        action->setIcon(ToolbarImage(image));
    return action;
}

void CMainFrame::BuildActions() {
    auto add = [this](int command, int textId, int image) { return AddAction(command, textId, image); };
    add(kCmdFile, kIdButtonFile, 10);
    add(kCmdToday, kIdButtonToday, 0);
    add(kCmdCivil, kIdButtonCivil, 1);
    add(kCmdHebrew, kIdButtonHebrew, 2);
    add(kCmdLocation, kIdButtonLocation, 3);
    // Options gets no indexed image; its own icon is set afterward.
    add(kCmdOptions, kIdButtonOptions, -1)->setIcon(OptionsButtonImage());
    add(kCmdHelp, kIdButtonHelp, 7);
    add(kCmdHelpTopics, kIdMenuHelpTopics, -1);
    add(kCmdAcknowledgments, kIdMenuAcknowledgments, -1);
    add(kCmdDisclaimer, kIdMenuDisclaimer, -1);
    add(kCmdDonations, kIdMenuDonations, -1);
    add(kCmdAbout, kIdMenuAbout, -1);
    add(kCmdExit, kIdMenuExit, -1);
    add(kCmdExport, kIdMenuExport, -1);
    add(kCmdIcsExport, kIdMenuIcsExport, -1);
    add(kCmdViewHebrew, kIdMenuViewHebrew, -1);
    add(kCmdViewCivil, kIdMenuViewCivil, -1);
    // For these three toggles, the command number also serves as the text id. Their checked state
    // starts from the options, and RunCommand writes it back.
    for (int command : {kCmdViewHover, kCmdViewMenu, kCmdViewToolbar})
        add(command, command, -1)->setCheckable(true);
    Action(kCmdViewHover)->setChecked(options_.hoverEnabled != 0);
    Action(kCmdViewMenu)->setChecked(options_.menuEnabled != 0);
    Action(kCmdViewToolbar)->setChecked(options_.toolbarEnabled != 0);
    BuildPrintActions();
    BuildBackupActions();
    // Keys of the frame that reach it from anywhere in the window.
    Action(kCmdExit)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

void CMainFrame::BuildMenuBar() {
    QMenuBar* bar = menuBar();
    // Clearing first lets the menu bar be rebuilt without doubling its menus.
    bar->clear();
    QMenu* file = bar->addMenu(UiText(kIdMenuFile));
    file->addAction(Action(kCmdReminders));
    // A separate action with its own text and object name, which runs the same command as the
    // Options button.
    file->addAction(UiText(kIdMenuOptions), this, [this] { RunCommand(kCmdOptions); })
        ->setObjectName(QStringLiteral("menuOptions"));
    file->addAction(Action(kCmdBackup));
    file->addAction(Action(kCmdRestore));
    file->addAction(Action(kCmdExport));
    file->addAction(Action(kCmdIcsExport));
    file->addSeparator();
    file->addAction(Action(kCmdExit));
    QMenu* view = bar->addMenu(UiText(kIdMenuView));
    view->addAction(Action(kCmdViewHebrew));
    view->addAction(Action(kCmdViewCivil));
    view->addSeparator();
    view->addAction(Action(kCmdViewHover));
    view->addAction(Action(kCmdViewMenu));
    view->addAction(Action(kCmdViewToolbar));
    view->addAction(dayBar_->toggleViewAction());
    view->addAction(yearBar_->toggleViewAction());
    QMenu* events = bar->addMenu(UiText(kIdMenuUserEvents));
    events->addAction(Action(kCmdAddEventMenu));
    events->addAction(Action(kCmdEventsMenu));
    QMenu* help = bar->addMenu(UiText(kIdMenuHelp));
    help->addAction(Action(kCmdAbout));
    bar->setVisible(options_.menuEnabled != 0);
}

void CMainFrame::BuildToolBar() {
    toolbar_ = addToolBar(UiText(kIdToolbar));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setMovable(false);

    // File: the whole button opens menu 170.
    auto* fileMenu = new QMenu(this);
    fileMenu->addAction(Action(kCmdReminders));
    fileMenu->addAction(Action(kCmdBackup));
    fileMenu->addAction(Action(kCmdRestore));
    fileMenu->addAction(Action(kCmdExport));
    fileMenu->addAction(Action(kCmdIcsExport));
    fileMenu->addAction(Action(kCmdExit));
    // InstantPopup opens the menu from any part of the button, so the button's own action is never
    // triggered by a click.
    auto* fileButton = new QToolButton(toolbar_);
    fileButton->setDefaultAction(Action(kCmdFile));
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    fileButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->addWidget(fileButton);
    AddPrintButton();
    toolbar_->addSeparator();
    toolbar_->addAction(Action(kCmdToday));
    AddDetailsButton();
    toolbar_->addSeparator();
    toolbar_->addAction(Action(kCmdCivil));
    toolbar_->addAction(Action(kCmdHebrew));
    toolbar_->addSeparator();
    toolbar_->addAction(Action(kCmdAddEvent));
    toolbar_->addAction(Action(kCmdEvents));
    toolbar_->addSeparator();
    toolbar_->addAction(Action(kCmdLocation));
    toolbar_->addAction(Action(kCmdOptions));
    // Help: the button starts the help, its arrow opens menu 171.
    auto* helpMenu = new QMenu(this);
    for (int command : {kCmdHelpTopics, kCmdAcknowledgments, kCmdDisclaimer, kCmdDonations, kCmdAbout})
        helpMenu->addAction(Action(command));
    auto* helpButton = new QToolButton(toolbar_);
    helpButton->setDefaultAction(Action(kCmdHelp));
    helpButton->setMenu(helpMenu);
    // MenuButtonPopup splits the button: its face triggers kCmdHelp and its arrow opens the menu.
    helpButton->setPopupMode(QToolButton::MenuButtonPopup);
    helpButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->addWidget(helpButton);
    toolbar_->setVisible(options_.toolbarEnabled != 0);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13); // a 15-pixel line
    bar->setFont(font);
    bar->showMessage(UiText(kIdStatusReady));
    // Panes 104 and 105 hold the Hebrew and civil dates, 106 the location and 107 the clock.
    // Permanent widgets stay at the right end and are not covered by status messages.
    for (int id : {104, 105, 106, 107}) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QStringLiteral("pane%1").arg(id));
        pane->setFont(font);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(pane);
        panes_[id] = pane;
    }
    SizePanes();
}

// With hover on, a hovered day (hover above 0) is shown, and otherwise today with the today flag
// set. With hover off, the selected day is shown.
void CMainFrame::UpdateDatePanes() {
    const CMonthScreen& table = view_->Table();
    if (options_.hoverEnabled) {
        const int hover = table.GetHover();
        if (hover > 0) {
            const DATE_STRUCT day = table.GetHoverDate();
            Pane(104)->setText(HebrewPaneText(day, false));
            Pane(105)->setText(CivilPaneText(day, false));
        } else {
            Pane(104)->setText(HebrewPaneText(table.Today(), true));
            Pane(105)->setText(CivilPaneText(table.Today(), true));
        }
    } else {
        Pane(104)->setText(HebrewPaneText(view_->Selected(), false));
        Pane(105)->setText(CivilPaneText(view_->Selected(), false));
    }
}

void CMainFrame::UpdateLocationPanes() {
    Pane(106)->setText(LocationPaneText(view_->Location()));
    Pane(107)->setText(ClockPaneText(view_->Location(), view_->Selected()));
}

void CMainFrame::UpdateModeActions() {
    // Only the button of the mode not shown stays enabled.
    const bool hebrew = view_->Mode() == kModeHebrew;
    Action(kCmdCivil)->setEnabled(hebrew);
    Action(kCmdHebrew)->setEnabled(!hebrew);
}

// Commands not listed here fall to the default and do nothing.
void CMainFrame::RunCommand(int command) {
    switch (command) {
    case kCmdToday:
        view_->GoToday();
        break;
    case kCmdCivil:
    case kCmdViewCivil:
        view_->SetMode(kModeCivil);
        break;
    case kCmdHebrew:
    case kCmdViewHebrew:
        view_->SetMode(kModeHebrew);
        break;
    case kCmdLocation: {
        CQuickLocationDlg dialog(locations_, view_->Location(),
                                 [this](int index) { SetCurrentLocation(index); }, this);
        RunModal(dialog);
        break;
    }
    case kCmdHelp:
    case kCmdHelpTopics:
        StartHelp();
        break;
    case kCmdAcknowledgments: {
        CAcknowledgmentsDlg dialog(this);
        RunModal(dialog);
        break;
    }
    case kCmdDisclaimer: {
        CDisclaimerDlg dialog(this);
        RunModal(dialog);
        break;
    }
    case kCmdDonations: {
        CDonationDlg dialog(this);
        RunModal(dialog);
        break;
    }
    case kCmdAbout: {
        CAboutDlg dialog(this);
        RunModal(dialog);
        break;
    }
    case kCmdExport:
        Export();
        break;
    case kCmdIcsExport:
        ExportCalendar();
        break;
    case kCmdOptions:
        RunOptions();
        break;
    case kCmdPrint:
    case kCmdPrintHebrewMonth:
    case kCmdPrintCivilMonth:
    case kCmdPrintHebrewYearList:
    case kCmdPrintCivilYearList:
    case kCmdPrintHebrewEvents:
    case kCmdPrintCivilEvents:
    case kCmdPrintPreview:
        RunPrintCommand(command);
        break;
    case kCmdBackup:
        Backup();
        break;
    case kCmdRestore:
        Restore();
        break;
    case kCmdDetails:
    case kCmdDayDetails:
    case kCmdYearDetails:
    case kCmdShowDayDetails:
        RunDetailsCommand(command);
        break;
    case kCmdAddEvent:
    case kCmdAddEventMenu:
    case kCmdEvents:
    case kCmdEventsMenu:
    case kCmdReminders:
        RunEventsCommand(command);
        break;
    case kCmdBarMitzvah:
        view_->JumpToMitzvah(13);
        break;
    case kCmdBatMitzvah:
        view_->JumpToMitzvah(12);
        break;
    case kCmdExit:
        // exiting_ makes closeEvent close for real instead of hiding in the tray.
        exiting_ = true;
        close();
        break;
    case kCmdViewHover:
        // When hover is turned off, the table's hover is cleared so that no stale hovered day
        // stays drawn or shown in the panes. Each toggle saves the settings at once.
        options_.hoverEnabled = Action(command)->isChecked() ? 1 : 0;
        if (!options_.hoverEnabled)
            view_->Table().SetHover(0);
        view_->update();
        UpdateDatePanes();
        SaveSettings();
        break;
    case kCmdViewMenu:
        options_.menuEnabled = Action(command)->isChecked() ? 1 : 0;
        menuBar()->setVisible(options_.menuEnabled != 0);
        SaveSettings();
        break;
    case kCmdViewToolbar:
        options_.toolbarEnabled = Action(command)->isChecked() ? 1 : 0;
        toolbar_->setVisible(options_.toolbarEnabled != 0);
        SaveSettings();
        break;
    default:
        break;
    }
}

void CMainFrame::SaveSettings() {
    // SaveAll reports failure as a nonzero error code, which is shown together with the settings
    // file path.
    if (const std::error_code error = store_.SaveAll())
        ReportSaveFailure(this, options_.iniPath, error);
}

void CMainFrame::SetCurrentLocation(int index) {
    // An index outside the list, such as -1, leaves the location unchanged.
    if (index < 0 || index >= static_cast<int>(locations_.locations.size()))
        return;
    const LOC_STRUCT& location = locations_.locations[static_cast<std::size_t>(index)];
    view_->SetLocation(location);
    UpdateLocationPanes();
    UpdateTray();
}

void CMainFrame::StartHelp() {
    // While the first viewer still runs, a second detached start is made, and help_ keeps pointing
    // at the first one.
    if (help_ && help_->state() != QProcess::NotRunning) {
        // Started again, the viewer brings its window forward and ends; the first one
        // stays the one this window ends when it closes.
        QProcess::startDetached(help_->program(), {});
        return;
    }
    const std::filesystem::path program = FindHelpProgram();
    // Any finished process from an earlier start is deleted before a new one is made.
    delete help_;
    help_ = new QProcess(this);
    help_->setProgram(QString::fromStdString(program.string()));
    if (!program.empty())
        help_->start();
    // An empty program path, or no start within 3 seconds, drops the process and shows a warning.
    if (program.empty() || !help_->waitForStarted(3000)) {
        delete help_;
        help_ = nullptr;
        ShowMessage(this, MessageKind::Warning, Q(TextOfResource(kIdProgramTitle)), UiText(kIdHelpNotInstalled));
    }
}

QString CMainFrame::ExportFileName() const {
    // Three-letter names of the interface languages, as the desktop abbreviates them.
    static const std::map<int, const char*> kAbbreviations = {
        {7, "DEU"}, {9, "ENU"}, {10, "ESP"}, {12, "FRA"}, {13, "HEB"}, {16, "ITA"},
        {19, "NLD"}, {21, "PLK"}, {22, "PTB"}, {25, "RUS"}, {31, "HUN"}, {34, "UKR"}};
    const int language = LanguageState().loadedLanguage;
    const auto it = kAbbreviations.find(language);
    // Languages missing from the table fall back to ENU. With language 12 in civil mode, the name
    // is the civil year of the selection followed by "_FRA".
    const char* abbreviation = it == kAbbreviations.end() ? "ENU" : it->second;
    const DATE_STRUCT& selected = view_->Selected();
    const int year = view_->Mode() == kModeHebrew ? selected.hebYear : CivilDateForDisplay(selected).year;
    return QStringLiteral("%1_%2").arg(year).arg(QLatin1String(abbreviation));
}

void CMainFrame::Export() {
    QFileDialog dialog(this, UiText(kIdExport));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(UiText(kIdCsvFilter));
    dialog.setDefaultSuffix(QStringLiteral("CSV"));
    // The name is tested below only for a dot in its file part; a name without one ends the export
    // with no message.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(QString::fromStdWString(platform::DocumentsFolder().wstring()));
    dialog.selectFile(ExportFileName());
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    if (!QFileInfo(chosen).fileName().contains(QLatin1Char('.')))
        return;
    const std::filesystem::path file(chosen.toStdWString());
    CCSVExport exporter(options_.clockFormat);
    exporter.SetFileName(file);
    // The table's day inputs are copied, and the location is replaced by the view's current one.
    DAY_INPUTS inputs = view_->Table().DayInputs();
    inputs.location = view_->Location();
    exporter.SetInputs(inputs);
    // The whole year of the selected date is exported; a nonzero error code is reported along with
    // the file path.
    if (const std::error_code error = exporter.ExportYear(view_->Selected()))
        ReportExportFailure(this, file, error);
}

QString CMainFrame::TodayText() const {
    // Uses the day after nightfall, so the Hebrew date has already moved on in the evening.
    const DATE_STRUCT today = view_->Table().TodayAfterNightfall();
    const QString month = Q(HebrewMonthName(today.hebMonth));
    // A Hebrew interface writes day and year as Hebrew numerals; any other interface writes "day
    // month year" with digits.
    if (IsHebrewInterface())
        return Q(HebrewNumeral(today.hebDay)) + QLatin1Char(' ') + month + QLatin1Char(' ') +
               Q(HebrewNumeral(today.hebYear));
    return QStringLiteral("%1 %2 %3").arg(today.hebDay).arg(month).arg(today.hebYear);
}

void CMainFrame::UpdateTray() {
    const QString date = TodayText();
    // While minimized, the caption shows today's date; changeEvent puts the program caption back
    // on restore.
    if (isMinimized())
        setWindowTitle(date);
    if (!tray_)
        return;
    const bool hebrew = IsHebrewInterface();
    const DATE_STRUCT today = view_->Table().TodayAfterNightfall();
    DAY_INPUTS inputs = view_->Table().DayInputs();
    inputs.location = view_->Location();
    DAY_FACTS day;
    // Builds today's facts for the view's location to read sunrise, sunset and nightfall for the
    // tip.
    CDayBuilder(inputs, TimesView::WholeDay).Build(today, kDayZmanim, day);
    constexpr DayZman kTrayZmanim[] = {DayZman::Hanetz, DayZman::Shkia, DayZman::Tzeit};
    QString tip = date;
    for (const DayZman which : kTrayZmanim) {
        const DAY_ZMAN& line = ZmanOf(day.zmanim, which);
        tip += QStringLiteral("\n\r");
        // A right-to-left mark starts the line right to left; an override would also
        // write a label that is still English backwards.
        if (hebrew)
            tip += QChar(0x200F);
        tip += Q(TextOfResource(line.labelId)) + QStringLiteral(": ");
        if (hebrew)
            tip += QChar(0x202A);
        tip += Q(FormatClockTime(line.time.hour, line.time.minute, options_.clockFormat));
    }
    tray_->setToolTip(tip);
    // Icon styles 1 and 2 draw the day of the month, style 2 with a Hebrew numeral. The icon is
    // redrawn only when trayDay_ differs from today's day, so a minute tick on the same day costs
    // nothing.
    if (options_.systrayIcon == 1 || options_.systrayIcon == 2) {
        if (today.hebDay != trayDay_) {
            QString text = options_.systrayIcon == 2 ? Q(HebrewNumeral(today.hebDay))
                                                     : QString::number(today.hebDay);
            tray_->setIcon(DayOfMonthIcon(text, options_.systrayIcon,
                                          static_cast<std::uint32_t>(options_.colorSystrayDate)));
            trayDay_ = today.hebDay;
        }
    } else {
        tray_->setIcon(ProgramIcon());
        // Any other style shows the program icon. Resetting trayDay_ to 0 forces a redraw when a
        // day style is chosen again.
        trayDay_ = 0;
    }
}

void CMainFrame::OnTimer() {
    // Moves today forward before the panes and tray read it.
    view_->Tick();
    RefillDayBar();
    UpdateDatePanes();
    UpdateLocationPanes();
    UpdateTray();
}

void CMainFrame::ShowAtStart() {
    const QSize screen = ScreenSize();
    const WINDOW_PLACEMENT placement =
        store_.ReadWindowPlacement(kShowNormal, screen.width(), screen.height());
    // The placement keeps right and bottom edges, so width and height are their differences from
    // left and top.
    setGeometry(placement.left, placement.top, placement.right - placement.left,
                placement.bottom - placement.top);
    restoreMaximized_ = placement.showCommand == kShowMaximized ||
                        (placement.flags & kPlacementRestoreToMaximized) != 0;
    // When starting minimized into the tray, and the tray is available, the window is never shown.
    if (options_.minimizeStartup && options_.systrayMinimize && QSystemTrayIcon::isSystemTrayAvailable()) {
        HideInTray();
        return;
    }
    switch (placement.showCommand) {
    case kShowMinimized: showMinimized(); break;
    case kShowMaximized: showMaximized(); break;
    default: show(); break;
    }
    UpdateDatePanes();
    UpdateLocationPanes();
    view_->setFocus();
}

WINDOW_PLACEMENT CMainFrame::CurrentPlacement() const {
    WINDOW_PLACEMENT placement;
    // While maximized or minimized, the normal geometry is saved, so a restore gets the earlier
    // size back.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    placement.minimizedX = placement.minimizedY = -1;
    placement.maximizedX = placement.maximizedY = -1;
    if (isMinimized()) {
        placement.showCommand = kShowMinimized;
        // A minimized window that was maximized before is marked to come back maximized.
        if (restoreMaximized_)
            placement.flags = kPlacementRestoreToMaximized;
    } else if (isMaximized()) {
        placement.showCommand = kShowMaximized;
    } else {
        placement.showCommand = kShowNormal;
    }
    return placement;
}

void CMainFrame::BringToFront() {
    // A window hidden in the tray first comes back from it; a minimized one is then shown
    // normally.
    if (isHidden())
        RestoreFromTray();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void CMainFrame::ReminderDue(int id) {
    // HandleDue returning null means no reminder is due for this id, and nothing is shown.
    const _reminder* reminder = ProgramReminders().HandleDue(id);
    if (!reminder)
        return;
    // The reminder window has no parent, so it stays independent of the main window's visibility.
    auto* window = new CReminderWindow(Q(reminder->msg), reminder->autoClose == 1, nullptr);
    window->show();
    window->raise();
}

void CMainFrame::HideInTray() {
    hide();
    tray_->show();
    UpdateTray();
}

void CMainFrame::RestoreFromTray() {
    // Brings back the window's state from before minimizing and removes the tray icon, which
    // exists only while hidden.
    if (restoreMaximized_)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    if (tray_)
        tray_->hide();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Minimizing leaves restoreMaximized_ alone, so it keeps the state from before the minimize.
    if (isMaximized())
        restoreMaximized_ = true;
    else if (!isMinimized())
        restoreMaximized_ = false;
    if (isMinimized()) {
        UpdateTray();
        // Minimize styles 1 and 3 hide to the tray on minimize. The hide is queued with a zero
        // delay so it runs after this state change is done.
        if (options_.systrayMinimize && (options_.minimize == 1 || options_.minimize == 3) &&
            QSystemTrayIcon::isSystemTrayAvailable())
            QTimer::singleShot(0, this, &CMainFrame::HideInTray);
    } else {
        // Replaces the date caption that UpdateTray set while minimized.
        setWindowTitle(Q(MainWindowCaption(LanguageState().loadedLanguage)));
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Minimize styles 2 and 3 turn a close into hiding in the tray, unless kCmdExit asked to quit.
    if (!exiting_ && options_.systrayMinimize && (options_.minimize == 2 || options_.minimize == 3) &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        event->ignore();
        HideInTray();
        return;
    }
    // A running help viewer is killed, with up to one second to wait for it to end.
    if (help_ && help_->state() != QProcess::NotRunning) {
        help_->kill();
        help_->waitForFinished(1000);
    }
    // Save failures are reported, but the window still closes.
    if (const std::error_code error = store_.SaveWindowPlacement(CurrentPlacement()))
        ReportSaveFailure(this, options_.iniPath, error);
    const QByteArray state = saveState();
    if (const std::error_code error =
            platform::WriteFileAtomically(BarStateFile(), std::string_view(state.constData(), static_cast<std::size_t>(state.size()))))
        ReportSaveFailure(this, BarStateFile(), error);
    if (tray_)
        tray_->hide();
    event->accept();
}

} // namespace vessant::ui
