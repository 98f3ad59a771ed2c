/*
 * Prints the year list. PrintPage walks every day of the Hebrew or civil year that ListSpan gives,
 * builds each day's facts, and writes one line for a Shabbat and one for each listed holiday; days
 * with neither are skipped. CListPage keeps the running line. Before each day, roomFor asks it to
 * keep that day's lines together, which may end the page with Footer, start the next one and draw
 * Headings again. Printing stops when info.continuePrinting is cleared or a new page is refused.
 */
#include "app/ui/PrintYear.h"

#include "app/ui/PrintList.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/CalendarTexts.h"
#include "calendar/ClockText.h"
#include "calendar/DateOperations.h"
#include "dayview/DayBuilder.h"
#include "text/Language.h"

#include <QPainter>

namespace vessant::ui {
namespace {

// Columns of this list after the shared ones (PrintList.h), in average character widths.
constexpr int kColumnKnissa = 88;
constexpr int kColumnTzeit = 98;
constexpr int kColumnFirstZman = 108;
constexpr int kColumnStep = 10;
constexpr int kListedZmanim = 12;   // Alot .. Chatzot Halayla
// 108 + 10 * 12 = 228: the last zman starts at column 218 and gets 10 units. CListPage shrinks its
// unit so that 228 units fit across the page.
constexpr int kWidestColumn = kColumnFirstZman + kColumnStep * kListedZmanim;

constexpr int kHeadingLine = 5;
constexpr int kFirstLine = 8;
// A day gets at most 8 holiday lines.
constexpr int kMostHolidayLines = 8;

// Unicode directional marks: holiday texts are prefixed with the embedding mark, and in the Hebrew
// interface Shabbat names with the override.
constexpr QChar kLeftToRightEmbedding(0x202A);
constexpr QChar kRightToLeftOverride(0x202E);

} // namespace

CPrintYear::CPrintYear(const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs, const DATE_STRUCT& date, int calendar)
    : options_(options), inputs_(inputs), date_(date), calendar_(calendar) {}

void CPrintYear::Headings(CListPage& page) const {
    page.StartAtLine(kHeadingLine);
    page.Text(kColumnKnissa, UiText(kIdColumnKnissa));
    page.Text(kColumnTzeit, UiText(kIdColumnTzeit));
    for (int i = 0; i < kListedZmanim; ++i)
        page.Text(kColumnFirstZman + kColumnStep * i, UiText(kIdFirstZmanColumn + i));
    page.StartAtLine(kFirstLine);
}

void CPrintYear::Footer(CListPage& page) const {
    const LOC_STRUCT& where = inputs_.location;
    // The Hebrew interface fills the horizon text with the country first, the others with the city
    // first.
    page.Centred(1, IsHebrewInterface() ? UiFormat(kIdPrintHorizon, {Q(where.country), Q(where.city)})
                                        : UiFormat(kIdPrintHorizon, {Q(where.city), Q(where.country)}));
    page.Centred(2, UiText(kIdPrintedBy));
}

void CPrintYear::PrintPage(QPainter& painter, PRINT_INFO& info) {
    // Body text is 6 points and the title 12 points, both at the page's vertical resolution.
    CListPage page(painter, info, ListFont(6, info.dotsPerInchY), ListFont(12, info.dotsPerInchY), kWidestColumn);
    const LIST_SPAN span = ListSpan(date_, calendar_);
    const bool hebrew = IsHebrewInterface();
    page.Title(ListNumber(span.year, calendar_ == kListHebrewYear));
    Headings(page);

    CDayBuilder days(inputs_, TimesView::MonthCell);
    DAY_FACTS day;
    DATE_STRUCT date = span.first;
    auto clock = [this](CLOCK_TIME t) { return Q(FormatClockTime(t.hour, t.minute, options_.clockFormat)); };
    auto dateColumns = [&] {
        page.Text(kColumnHebrewDay, ListNumber(date.hebDay, true));
        page.Text(kColumnHebrewMonth, Q(HebrewMonthName(date.hebMonth)));
        const DATE_TRIPLE civil = CivilDateForDisplay(date);
        page.Text(kColumnCivilDate, ListCivilDate(civil.day, civil.month, civil.year));
    };
    auto zmanim = [&] {
        for (int i = 0; i < kListedZmanim; ++i)
            page.Text(kColumnFirstZman + kColumnStep * i, clock(day.zmanim[static_cast<std::size_t>(i)].time));
    };
    // A day's lines stay on one page, so a holiday line never stands without its date.
    auto roomFor = [&](int lines) {
        return page.KeepTogether(lines, [&] { Footer(page); }, [&] { Headings(page); }, [&] { return NewPage(info); });
    };

    // AddDays sits in the loop's increment, so a skipped day still moves the date forward.
    for (int n = 0; n < span.days && info.continuePrinting; ++n, AddDays(date, 1)) {
        days.Build(date, kDayHolidays | kDayHolidayTimes | kDayShabbat | kDayShabbatTimes | kDayZmanim, day);
        int holidayLines = 0;
        // Holidays are counted up to the first Omer count entry and no further. For example, three
        // holidays with the Omer count at index 1 give one line.
        while (holidayLines < day.holidayCount && holidayLines < kMostHolidayLines &&
               !day.holidays[static_cast<std::size_t>(holidayLines)].IsOmerCount())
            ++holidayLines;
        // A Shabbat that is also a day with two holidays needs 3 lines, and all of them stay on
        // one page.
        const int lines = (day.shabbat ? 1 : 0) + holidayLines;
        if (lines == 0)
            continue;
        // False means the printer refused a new page, so the rest of the year is not printed.
        if (!roomFor(lines))
            break;
        if (day.shabbat) {
            dateColumns();
            QString name = Q(day.portionText);
            // The special text follows the portion in parentheses, or stands alone when there is
            // no portion.
            if (!day.specialText.empty())
                name = name.isEmpty() ? Q(day.specialText) : name + QStringLiteral(" (") + Q(day.specialText) + QLatin1Char(')');
            if (hebrew && !name.isEmpty())
                name = kRightToLeftOverride + name;
            page.Text(kColumnName, name);
            page.Text(kColumnKnissa, clock(day.candleLighting));
            page.Text(kColumnTzeit, clock(day.havdalah));
            zmanim();
            page.Advance();
        }
        for (int i = 0; i < holidayLines; ++i) {
            const DAY_HOLIDAY& holiday = day.holidays[static_cast<std::size_t>(i)];
            // The date columns and the zmanim go only on a day's first line. When there is a
            // Shabbat line, it takes that place.
            const bool firstOfDay = i == 0 && !day.shabbat;
            if (firstOfDay)
                dateColumns();
            page.Text(kColumnName, kLeftToRightEmbedding + Q(holiday.text));
            // Times are shown on the day's first line and also on every minor fast line.
            if (firstOfDay || holiday.value == kDayMinorFast) {
                if (holiday.TimesShown() == 2) {
                    page.Text(kColumnKnissa, clock(holiday.times[0].time));
                    page.Text(kColumnTzeit, clock(holiday.times[1].time));
                } else if (holiday.TimesShown() == 1) {
                    // Candle lighting stands under "Knissa", any other single time under "Tzeit".
                    const bool candles = holiday.times[0].which == HolidayTime::CandleLighting;
                    page.Text(candles ? kColumnKnissa : kColumnTzeit, clock(holiday.times[0].time));
                }
            }
            if (firstOfDay)
                zmanim();
            page.Advance();
        }
    }
    // The closing footer goes two lines below the last line, and only if printing was not stopped.
    if (info.continuePrinting) {
        page.Advance(2);
        Footer(page);
    }
}

} // namespace vessant::ui
