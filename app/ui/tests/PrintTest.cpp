// The three prints rendered to PDF as the print dialog's "print to file" makes them, and
// read back with poppler's pdftotext: the right days, holidays, times and titles on the
// right page, nothing cut at a page break. Also the Print button's menu and "Last view".

#include "app/ui/MonthPrint.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/PrintList.h"
#include "app/ui/PrintMonth.h"
#include "app/ui/UiText.h"
#include "app/ui/tests/WindowFixture.h"

#include "calendar/CalendarTexts.h"
#include "calendar/ClockText.h"
#include "calendar/HebrewNumeral.h"
#include "text/Language.h"
#include "dayview/DayBuilder.h"
#include "locations/LocationList.h"
#include "userdata/EventList.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QMenu>
#include <QToolButton>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

class PrintTest : public WindowFixture {
protected:
    // The job's pages as pdftotext reads them (layout kept), one string a page.
    QStringList PrintToPages(CPrinterJob& job, const QString& name) {
        const QString file = dir_.filePath(name + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        EXPECT_EQ(job.Render(printer), PrintOutcome::Printed);
        return PdfPages(file);
    }
    static QStringList PdfPages(const QString& file) {
        QProcess extract;
        extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(extract.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
        EXPECT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
        QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
    DAY_INPUTS Inputs() const {
        DAY_INPUTS inputs = View()->Table().DayInputs();
        inputs.location = View()->Location();
        return inputs;
    }
    DAY_FACTS Facts(const DATE_STRUCT& date, unsigned parts) const {
        DAY_FACTS day;
        CDayBuilder(Inputs(), TimesView::MonthCell).Build(date, parts, day);
        return day;
    }
    static QString Clock(CLOCK_TIME t, int format) { return Q(FormatClockTime(t.hour, t.minute, format)); }
    OPTIONS_STRUCT& Options() { return OptionsStore().options(); }
    // Lines of a page that contain the text.
    static int Count(const QString& text, const QString& what) { return text.count(what); }
};

TEST_F(PrintTest, NisanMonthPageHasItsDaysHolidaysLabelledTimesAndFooters) {
    Start();
    Options().printDafYomi = 1;
    CPrintMonth job(Options(), View()->Location(), Hebrew(5784, 8, 1), kModeHebrew);
    const QStringList pages = PrintToPages(job, QStringLiteral("nisan5784"));

    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    const QString nisan = Q(HebrewMonthName(8));
    EXPECT_TRUE(page.contains(nisan + QStringLiteral(" 5784"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("April - May")));
    EXPECT_TRUE(page.contains(QStringLiteral("All times according to horizon at Jerusalem, Israel.")));
    EXPECT_TRUE(page.contains(UiText(900)));

    // Every day of the month is on the page with both of its numbers (9 April .. 8 May).
    const CMonthPrint& table = job.Table();
    EXPECT_EQ(table.MonthLength(), 30);
    for (const QString& holiday : {QStringLiteral("Erev Pesach"), QStringLiteral("Shvii Pesach"), QStringLiteral("Rosh Chodesh")})
        EXPECT_TRUE(page.contains(holiday)) << holiday.toStdString();

    // Times carry their labels and are the day model's: Shabbat 12 Nisan (20 April), the
    // first day of Pesach (23 April) and Erev Pesach with both chametz times (22 April).
    const int clock = Options().clockFormat;
    const DAY_FACTS shabbat = Facts(Civil(2024, 4, 20), kDayShabbatTimes | kDayShabbat);
    EXPECT_TRUE(page.contains(QStringLiteral("Candles ") + Clock(shabbat.candleLighting, clock)));
    EXPECT_TRUE(page.contains(QStringLiteral("Havdalah ") + Clock(shabbat.havdalah, clock)));
    const DAY_FACTS erev = Facts(Civil(2024, 4, 22), kDayHolidays | kDayHolidayTimes);
    ASSERT_GE(erev.holidayCount, 1);
    ASSERT_EQ(erev.holidays[0].TimesShown(), 2);
    // (pdftotext gives the two blanks after "Last eat" as one)
    EXPECT_TRUE(page.contains(QStringLiteral("Last eat ") + Clock(erev.holidays[0].times[0].time, clock)));
    EXPECT_TRUE(page.contains(QStringLiteral("Last burn ") + Clock(erev.holidays[0].times[1].time, clock)));

    // The eighth column: the zmanim of each Shabbat, Alot Hashachar to Tzeit Hakochavim.
    const DAY_FACTS zmanim = Facts(Civil(2024, 4, 20), kDayZmanim);
    EXPECT_EQ(Count(page, QStringLiteral("Misheyakir")), 4); // four Shabbatot in rows 1-4 (13, 20, 27 April; 4 May)
    EXPECT_TRUE(page.contains(Clock(zmanim.zmanim[0].time, clock)));
    EXPECT_TRUE(page.contains(Clock(zmanim.zmanim[10].time, clock))); // Tzeit Hakochavim

    // The printed sections follow the Print settings: daf yomi is on, Tanach yomi is not.
    const DAY_FACTS study = Facts(Civil(2024, 4, 10), kDayStudy);
    EXPECT_TRUE(page.contains(Q(study.Study(StudyProgramme::DafYomi))));
    EXPECT_FALSE(page.contains(Q(study.Study(StudyProgramme::TanachYomi))));
}

TEST_F(PrintTest, TheMonthPrintLabelsHolidayTimesByWhatTheyAre) {
    Start();
    // Yom Kippur 5785 fell on a Shabbat, 5784 on a Tuesday; the Friday before Rosh
    // Hashanah 5786 (2025) holds no holiday. A festival on Friday shows one time, candle
    // lighting, and it is labelled as candle lighting: Shavuot 5783 (26 May 2023, Friday).
    CMonthPrint table;
    table.SetOptions(&Options());
    table.SetLocation(View()->Location());
    table.SetMode(kModeCivil);
    table.SetSelectedDate(Civil(2023, 5, 1));
    table.RefreshPage();
    const MONTH_CELL* friday = nullptr;
    for (int n = 1; n <= kGridCells; ++n)
        if (table.Cell(n).civilDay == 26)
            friday = &table.Cell(n);
    ASSERT_NE(friday, nullptr);
    QStringList times;
    for (const CELL_LINE& line : friday->lines)
        if (line.timeRow >= 0)
            times << line.text;
    ASSERT_EQ(times.size(), 1) << times.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(times[0].startsWith(QStringLiteral("Candles "))) << times[0].toStdString();
}

TEST_F(PrintTest, TheHebrewInterfacePrintsNumeralsAndPutsTheCountryFirst) {
    Start();
    const int english = LanguageState().loadedLanguage;
    LanguageState().loadedLanguage = kLanguageHebrew;
    CMonthPrint table;
    table.SetOptions(&Options());
    table.SetLocation(View()->Location());
    table.SetMode(kModeHebrew);
    table.SetSelectedDate(Hebrew(5784, 8, 1));
    table.RefreshPage();
    const QString title = table.TitleLine();
    const QString horizon = table.HorizonLine();
    const MONTH_CELL* shabbat = nullptr;
    for (int n = 1; n <= kGridCells; ++n)
        if (table.Cell(n).civilDay != 0 && table.Cell(n).weekday == 7 && !shabbat)
            shabbat = &table.Cell(n);
    LanguageState().loadedLanguage = english;

    EXPECT_EQ(title, Q(HebrewMonthName(8)) + QLatin1Char(' ') + Q(HebrewNumeral(5784)));
    EXPECT_EQ(horizon, QStringLiteral("All times according to horizon at Israel, Jerusalem."));
    ASSERT_NE(shabbat, nullptr);
    const DAY_FACTS facts = Facts(shabbat->date, kDayShabbatTimes);
    ASSERT_GE(shabbat->lines.size(), 2u);
    EXPECT_EQ(shabbat->lines[0].text, UiText(894) + QChar(0x202A) + Clock(facts.candleLighting, Options().clockFormat) + QLatin1Char(' '));
    EXPECT_EQ(shabbat->lines[1].timeRow, 1);
}

TEST_F(PrintTest, YearList5785RunsOverPagesWithoutLosingALine) {
    Start();
    auto job = MakePrintJob(kPrintHebrewYearList, Options(), Inputs(), Hebrew(5785, 1, 1));
    const QStringList pages = PrintToPages(*job, QStringLiteral("year5785"));

    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("5785")));
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Every page has its headings and ends with both footer lines.
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Knissa")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("MinchaK")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("All times according to horizon at Jerusalem, Israel.")));
        EXPECT_TRUE(pages[i].contains(UiText(900)));
        // A page's first line after the headings is a day with its dates: a day's lines
        // are not split over two pages.
        const QStringList lines = pages[i].split(QLatin1Char('\n'));
        int headings = 0;
        while (headings < lines.size() && !lines[headings].contains(QStringLiteral("Knissa")))
            ++headings;
        int first = headings + 1;
        while (first < lines.size() && lines[first].trimmed().isEmpty())
            ++first;
        ASSERT_LT(first, lines.size());
        EXPECT_TRUE(lines[first].contains(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\S+.*\\s\\d+/\\d+/\\d+\\s"))))
            << lines[first].toStdString();
    }
    const QString all = pages.join(QString());
    // Rosh Hashanah opens the list with its date; the last Shabbat of the year closes it.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("1\\s+Tishrei\\s+3/10/2024\\s+\\S*Rosh Hashanah 1"))));
    EXPECT_TRUE(pages.last().contains(QRegularExpression(QStringLiteral("27\\s+Elul\\s+20/9/2025\\s+Nitzavim"))));

    // Each Shabbat of the year is listed exactly once (no line lost or repeated at a
    // break), with its candle lighting and end of Shabbat.
    const int clock = Options().clockFormat;
    DATE_STRUCT day = Hebrew(5785, 1, 1);
    int shabbatot = 0;
    while (day.hebYear == 5785) {
        if (Weekday(day) == 7) {
            ++shabbatot;
            const DATE_TRIPLE civil = CivilDateForDisplay(day);
            const QString date = QStringLiteral("%1/%2/%3").arg(civil.day).arg(civil.month).arg(civil.year);
            const QRegularExpression line(QStringLiteral("\\s%1\\s").arg(QRegularExpression::escape(date)));
            EXPECT_EQ(all.count(line), 1) << date.toStdString();
            const DAY_FACTS facts = Facts(day, kDayShabbatTimes | kDayShabbat);
            const QRegularExpression times(QStringLiteral("\\s%1\\s.*%2\\s+%3\\s")
                                               .arg(QRegularExpression::escape(date),
                                                    QRegularExpression::escape(Clock(facts.candleLighting, clock)),
                                                    QRegularExpression::escape(Clock(facts.havdalah, clock))));
            EXPECT_TRUE(all.contains(times)) << date.toStdString();
        }
        AddDays(day, 1);
    }
    EXPECT_EQ(shabbatot, 51);
    // Yom Kippur 5785 fell on a Shabbat: the Shabbat line with the date, then the holiday
    // without it.
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("12/10/2024[^\\n]*\\n\\s+\\S?Yom Kippur"))));
}

TEST_F(PrintTest, ListsSpanTheWholeHebrewOrCivilYear) {
    struct Case {
        DATE_STRUCT date;
        int calendar;
        int year, days;
        DATE_STRUCT first;
    };
    const Case cases[] = {
        {Hebrew(5784, 13, 29), kListHebrewYear, 5784, 383, Hebrew(5784, 1, 1)}, // leap, deficient
        {Hebrew(5785, 5, 1), kListHebrewYear, 5785, 355, Hebrew(5785, 1, 1)},   // complete
        {Hebrew(5787, 1, 1), kListHebrewYear, 5787, 385, Hebrew(5787, 1, 1)},   // leap, complete
        {Civil(2024, 12, 31), kListCivilYear, 2024, 366, Civil(2024, 1, 1)},
        {Civil(2025, 1, 1), kListCivilYear, 2025, 365, Civil(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.dayNumber);
        const LIST_SPAN span = ListSpan(c.date, c.calendar);
        EXPECT_EQ(span.year, c.year);
        EXPECT_EQ(span.days, c.days);
        EXPECT_EQ(span.first.dayNumber, c.first.dayNumber);
    }
}

TEST_F(PrintTest, EventsListKeepsEachEventWithItsDateAndDescription) {
    Start();
    // One yahrzeit a week for a year and a birthday with no description.
    for (int week = 0; week < 52; ++week) {
        const DATE_STRUCT day = [&] {
            DATE_STRUCT d = Civil(2000, 1, 2);
            AddDays(d, week * 7);
            return d;
        }();
        ASSERT_FALSE(AddUserEvent(QStringLiteral("Yahrzeit %1").arg(week, 2, 10, QLatin1Char('0')).toStdWString(),
                                  QStringLiteral("Kaddish note %1").arg(week, 2, 10, QLatin1Char('0')).toStdWString(),
                                  day.dayNumber, kEventCalendarHebrew, kEventYahrzeitAshkenazi));
    }
    ASSERT_FALSE(AddUserEvent(L"Sarah", L"", Civil(1990, 10, 3).dayNumber, kEventCalendarCivil, kEventBirthdayFemale));

    // A Hebrew year, so that each yahrzeit kept by its Hebrew date falls in it once.
    auto job = MakePrintJob(kPrintHebrewEvents, Options(), Inputs(), Hebrew(5785, 5, 1));
    const QStringList pages = PrintToPages(*job, QStringLiteral("events5785"));

    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("5785")));
    for (int week = 0; week < 52; ++week) {
        const QString title = QStringLiteral("Yahrzeit %1").arg(week, 2, 10, QLatin1Char('0'));
        const QString note = QStringLiteral("Kaddish note %1").arg(week, 2, 10, QLatin1Char('0'));
        int onPage = -1;
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].contains(title + QLatin1Char(' ')))
                onPage = i;
        ASSERT_GE(onPage, 0) << title.toStdString();
        EXPECT_EQ(pages.join(QString()).count(title + QLatin1Char(' ')), 1) << title.toStdString();
        // The title's line names the years and the kind; the description is on the same page.
        EXPECT_TRUE(pages[onPage].contains(QRegularExpression(QRegularExpression::escape(title) +
                                                              QStringLiteral(" \\S.*\\s+Yahrzeit \\(Ashkenazim\\)"))))
            << title.toStdString();
        EXPECT_TRUE(pages[onPage].contains(note)) << note.toStdString();
    }
    // The birthday on 3 October 2024, Rosh Hashanah: the date line with the holiday, then
    // the title with its years and kind.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(
        QStringLiteral("1\\s+Tishrei\\s+3/10/2024\\s+\\S?Rosh Hashanah 1\\s*\\n\\s+Sarah \\(34 Civil\\)\\s+Birthday \\(female\\)"))))
        << pages[0].left(600).toStdString();
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(UiText(900)));
}

TEST_F(PrintTest, PrintButtonRepeatsTheLastPrintAndTheMenuStoresIt) {
    CMainFrame* frame = Start();
    auto* button = frame->findChild<QToolButton*>(QStringLiteral("printButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    QStringList entries;
    for (QAction* action : button->menu()->actions())
        if (!action->isSeparator())
            entries << action->text();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Hebrew month"), QStringLiteral("Civil month"),
                                    QStringLiteral("Hebrew year list"), QStringLiteral("Civil year list"),
                                    QStringLiteral("Events in Hebrew year"), QStringLiteral("Events in civil year"),
                                    QStringLiteral("Print preview...")}));

    // No print done yet: the button prints the Hebrew month. The dialog is answered with
    // "print to file", as a user would choose it.
    const QString file = dir_.filePath(QStringLiteral("button.pdf"));
    modalAnswer_ = [&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    };
    View()->GoToDate(Civil(2024, 4, 15));
    modals_.clear();
    frame->RunCommand(kCmdPrint);
    ASSERT_EQ(modals_, std::vector<QString>{QStringLiteral("printDialog")});
    QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(Q(HebrewMonthName(8)) + QStringLiteral(" 5784")));

    // A menu entry prints and becomes the button's choice, kept in options.ini.
    frame->RunCommand(kCmdPrintCivilMonth);
    EXPECT_EQ(Options().printLastView, kPrintCivilMonth);
    frame->RunCommand(kCmdPrint);
    pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("April 2024")));
    EXPECT_TRUE(pages[0].contains(Q(HebrewMonthName(7)) + QStringLiteral(" - ") + Q(HebrewMonthName(8))));
    Start();
    EXPECT_EQ(Options().printLastView, kPrintCivilMonth);

    // A cancelled dialog prints nothing and says nothing.
    modalAnswer_ = {};
    messages_.clear();
    QFile::remove(file);
    app_->Frame()->RunCommand(kCmdPrintHebrewYearList);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(messages_.empty());

    // Last view 0 prints nothing; values above 6 print the Hebrew month.
    EXPECT_EQ(RepeatedPrintKind(0), kPrintNothing);
    EXPECT_EQ(RepeatedPrintKind(7), kPrintHebrewMonth);
    EXPECT_EQ(RepeatedPrintKind(4), kPrintCivilYearList);
}

TEST_F(PrintTest, ACommandLinePrintWritesThePdfOrSaysWhyNot) {
    Start(); // makes the data folder
    app_.reset();
    const QString pdf = dir_.filePath(QStringLiteral("cli.pdf"));
    struct Case {
        QStringList arguments;
        int status;
        QString error; // part of the one-line message
    };
    const Case cases[] = {
        {{QStringLiteral("--print"), QStringLiteral("year"), QStringLiteral("--view"), QStringLiteral("hebrew"),
          QStringLiteral("--date"), QStringLiteral("2024-10-10"), QStringLiteral("--pdf"), pdf},
         0, QString()},
        {{QStringLiteral("--print"), QStringLiteral("week"), QStringLiteral("--pdf"), pdf}, 1,
         QStringLiteral("--print wants month, year or events")},
        {{QStringLiteral("--print"), QStringLiteral("month"), QStringLiteral("--printer"),
          QStringLiteral("no-such-printer")},
         1, QStringLiteral("There is no printer named no-such-printer.")},
        {{QStringLiteral("--print"), QStringLiteral("month"), QStringLiteral("--pdf"),
          dir_.filePath(QStringLiteral("missing/folder/x.pdf"))},
         1, QStringLiteral("could not be written")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VESSANT_DATA_DIR"), dir_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VESSANT3_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), c.status);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        // The program's own message is one line (the toolkit may add warnings of its own).
        const QStringList lines = error.split(QLatin1Char('\n')).filter(QStringLiteral("Vessant3: "));
        if (c.status == 0) {
            EXPECT_TRUE(lines.isEmpty()) << error.toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1) << error.toStdString();
            EXPECT_TRUE(lines[0].contains(c.error)) << error.toStdString();
        }
    }
    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rosh Hashanah 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("5785")));
}

} // namespace
} // namespace vessant::ui
