#include "app/ui/App.h"

#include "app/settings/ProgramStores.h"
#include "app/ui/ChildView.h"
#include "app/ui/DataSafetyTextIds.h"
#include "app/ui/Dialogs.h"
#include "app/ui/Icons.h"
#include "app/ui/Messages.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "calendar/DateOperations.h"
#include "calendar/SupportedRange.h"
#include "calendar/TextTemplate.h"
#include "locations/LocationCoordinates.h"
#include "platform/Folders.h"
#include "text/ResourceIds.h"
#include "text/TextTable.h"
#include "userdata/EventList.h"
#include "userdata/Reminders.h"
#include "zmanim/ShitotStore.h"

#include <QApplication>
#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

#include <string_view>

namespace vessant::ui {
namespace {

// Whether a civil date set from the command line is one the calendar can show, and reads
// back as it was written (Julian months run on past their end, and the transition skips
// days).
bool ShownAsWritten(const DATE_STRUCT& date, int year, int month, int day) {
    if (year < kFirstSupportedCivilYear || year > kLastSupportedCivilYear)
        return false;
    const DATE_TRIPLE shown = CivilDateForDisplay(date);
    return shown.year == year && shown.month == month && shown.day == day;
}

// How long a second start waits for the first to answer before it gives up (and ends all
// the same: the folder is taken).
constexpr int kRaiseWaitMs = 5000;

} // namespace

START_OPTIONS ParseStartOptions(const QStringList& arguments) {
    START_OPTIONS options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--date") && hasValue) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(-?\\d+)-(\\d{1,2})-(\\d{1,2})$")).match(arguments[++i]);
            DATE_STRUCT date;
            SetTransition(date, kTransitionUK);
            const int year = m.hasMatch() ? m.captured(1).toInt() : 0;
            if (!m.hasMatch() || !SetCivilDate(date, year, m.captured(2).toInt(), m.captured(3).toInt()))
                options.error = QStringLiteral("--date wants a civil date as YYYY-MM-DD");
            else if (!ShownAsWritten(date, year, m.captured(2).toInt(), m.captured(3).toInt()))
                // Beyond the engines' years every cell would show the same day; the command
                // line refuses these dates too.
                options.error = Q(FormatTemplate(UiText(kIdDateOutOfRange).toStdWString(),
                                                 {kFirstSupportedCivilYear, kLastSupportedCivilYear}));
            else
                options.date = date;
        } else if (argument == QLatin1String("--view") && hasValue) {
            const QString view = arguments[++i];
            if (view == QLatin1String("civil"))
                options.mode = kModeCivil;
            else if (view == QLatin1String("hebrew"))
                options.mode = kModeHebrew;
            else
                options.error = QStringLiteral("--view wants civil or hebrew");
        } else if (argument == QLatin1String("--size") && hasValue) {
            const QStringList parts = arguments[++i].split(QLatin1Char('x'));
            if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
                options.size = QSize(parts[0].toInt(), parts[1].toInt());
            else
                options.error = QStringLiteral("--size wants WIDTHxHEIGHT");
        } else if (argument == QLatin1String("--screenshot") && hasValue) {
            options.screenshot = arguments[++i];
        } else if (argument == QLatin1String("--startup-time")) {
            options.startupTime = true;
        } else if (argument == QLatin1String("--print") && hasValue) {
            options.print = arguments[++i];
        } else if (argument == QLatin1String("--pdf") && hasValue) {
            options.pdf = arguments[++i];
        } else if (argument == QLatin1String("--printer") && hasValue) {
            options.printer = arguments[++i];
        } else if (argument == QLatin1String("--measure-page-down") && hasValue) {
            options.measurePageDown = arguments[++i].toInt();
            if (options.measurePageDown <= 0)
                options.error = QStringLiteral("--measure-page-down wants a count");
        } else {
            options.error = QStringLiteral("unknown argument: ") + argument;
        }
    }
    if (options.error.isEmpty() && options.print.isEmpty() && (!options.pdf.isEmpty() || !options.printer.isEmpty()))
        options.error = UiText(kIdPrintOutputWithoutPrint);
    return options;
}

bool PrintsWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--print")
            return true;
    return false;
}

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("David"), {QStringLiteral("David CLM"), QStringLiteral("Frank Ruehl CLM")});
    QFont::insertSubstitutions(QStringLiteral("Narkisim"), {QStringLiteral("Nachlieli CLM"), QStringLiteral("Simple CLM")});
}

CVessant3App::CVessant3App() = default;

CVessant3App::~CVessant3App() {
    if (remindersArmed_)
        ProgramReminders().Shutdown();
    frame_.reset();
}

bool CVessant3App::Start(const START_OPTIONS& start) {
    // 4, 1. The data folder, then one calendar for it: the lock is taken before any file
    // of the folder is read, and later starts are answered from that moment on, even
    // while "New features!" is shown.
    const std::filesystem::path folder = SettingsDataFolder();
    checker_ = std::make_unique<CInstanceChecker>(folder);
    if (!checker_->Claim()) {
        // The holder of the lock may be a moment from answering: wait for it.
        checker_->PreviousInstanceRaised(kRaiseWaitMs);
        return false;
    }

    // 2, 3. The program icon; the system's version.
    QApplication::setWindowIcon(ProgramIcon());
    COptionsStore& store = OptionsStore();
    ReadOperatingSystemVersion(store.options());

    // 5-8. Custom shitot, the settings with the locations (saved back at once), user events
    // and reminders, in that order.
    const STORE_LOAD_RESULT loaded = LoadProgramStores(folder, true);
    if (loaded.shitot)
        ReportReadFailure(nullptr, ProgramShitot().FilePath(), loaded.shitot);
    if (loaded.optionsRead)
        ReportReadFailure(nullptr, store.options().iniPath, loaded.optionsRead);
    if (loaded.options)
        ReportSaveFailure(nullptr, store.options().iniPath, loaded.options);
    if (loaded.events)
        ReportReadFailure(nullptr, UserEvents().File(), loaded.events);
    if (loaded.reminders)
        ReportReadFailure(nullptr, ProgramReminders().File(), loaded.reminders);
    LOCATION_LIST& locations = ProgramLocations();

    // 9. The main window; its view loads the language. Reminders are armed for the view's
    // location and come back to this thread when due.
    frame_ = std::make_unique<CMainFrame>(store, locations);
    CChildView* view = frame_->View();
    const LOCATION_COORDINATES where = LocationCoordinates(view->Location());
    SetReminderLocation(where.longitude, where.latitude, where.zoneOffsetTenths, where.shita, where.dstRule);
    QPointer<CMainFrame> frame(frame_.get());
    ArmAllReminders([frame](int id) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [frame, id] {
                if (frame)
                    frame->ReminderDue(id);
            },
            Qt::QueuedConnection);
    });
    remindersArmed_ = true;
    if (start.mode != 0 && start.mode != view->Mode())
        view->SetMode(start.mode);
    if (start.date)
        view->GoToDate(*start.date);
    frame_->ShowAtStart();
    if (start.size.isValid())
        frame_->resize(start.size);

    // 10. What is new, when the settings came from an older version.
    if (store.options().showNewFeatures && !start.Unattended()) {
        CNewVersionDlg dialog(frame_.get());
        RunModal(dialog);
    }

    // 11. Later starts raise this window; one that came during start-up does so now.
    checker_->SetRaise([frame] {
        if (frame)
            frame->BringToFront();
    });
    return true;
}

} // namespace vessant::ui
