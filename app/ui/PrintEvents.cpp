/*
 * Prints the events list through a CListPage. It walks the year's span from ListSpan day by day
 * and builds each day with CDayBuilder for its events, holidays and Shabbat facts. Each titled
 * event takes a date line, a title line, an optional description line in the events colour, and a
 * blank line. When the block would not fit, KeepTogether first draws the footer on the old page
 * and starts a new one. Printing stops as soon as NewPage fails, and the footer closes the last
 * page.
 */
#include "app/ui/PrintEvents.h"

#include "app/ui/MonthScreen.h"
#include "app/ui/PrintList.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateOperations.h"
#include "dayview/DayBuilder.h"
#include "dayview/EventAnnotation.h"

#include <QPainter>

namespace vessant::ui {
namespace {

// Columns of this list after the shared ones (PrintList.h), in average character widths.
constexpr int kColumnEvent = 18;
// Column of the first holiday when the portion already fills kColumnName.
constexpr int kColumnHolidayAfterPortion = 65;

constexpr int kFirstLine = 4;
// The body font: the events list names no size of its own; 9 points reads like a letter.
constexpr int kBodyPoints = 9;
constexpr int kTitlePoints = 12;
constexpr int kFooterPoints = 6;

// The Unicode left-to-right embedding mark, put before the holiday text so that text is laid out
// left to right.
constexpr QChar kLeftToRightEmbedding(0x202A);

} // namespace

CPrintEvents::CPrintEvents(const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs, const DATE_STRUCT& date, int calendar)
    : options_(options), inputs_(inputs), date_(date), calendar_(calendar) {}

void CPrintEvents::PrintPage(QPainter& painter, PRINT_INFO& info) {
    // A widest column of 0 keeps the body font's average character width as the column unit.
    CListPage page(painter, info, ListFont(kBodyPoints, info.dotsPerInchY), ListFont(kTitlePoints, info.dotsPerInchY), 0);
    const QFont footerFont = ListFont(kFooterPoints, info.dotsPerInchY);
    // Only the low 24 bits of the colour setting are used.
    const QColor eventsColour = ColourOf(static_cast<std::uint32_t>(options_.colorEvents) & 0xFFFFFFu);
    const LIST_SPAN span = ListSpan(date_, calendar_);
    page.Title(ListNumber(span.year, calendar_ == kListHebrewYear));
    page.StartAtLine(kFirstLine);
    auto footer = [&] { page.Centred(2, UiText(kIdPrintedBy), &footerFont); };
    auto restart = [&] { page.StartAtLine(kFirstLine); };

    CDayBuilder days(inputs_, TimesView::MonthCell);
    DAY_FACTS day;
    DATE_STRUCT date = span.first;
    // The loop stops once continuePrinting turns false, which NewPage does when it cannot start a
    // page.
    for (int n = 0; n < span.days && info.continuePrinting; ++n, AddDays(date, 1)) {
        days.Build(date, kDayEvents | kDayHolidays | kDayShabbat, day);
        for (const EVENT_OCCURRENCE& event : day.events) {
            if (event.title.empty())
                continue;
            // An event's lines stay on one page: date, title, description, the blank line.
            const int lines = event.desc.empty() ? 3 : 4;
            // A false result means the next page could not start. continuePrinting is then false,
            // so the outer loop ends too.
            if (!page.KeepTogether(lines, footer, restart, [&] { return NewPage(info); }))
                break;
            page.Text(kColumnHebrewDay, ListNumber(date.hebDay, true));
            page.Text(kColumnHebrewMonth, Q(HebrewMonthName(date.hebMonth)));
            const DATE_TRIPLE civil = CivilDateForDisplay(date);
            page.Text(kColumnCivilDate, ListCivilDate(civil.day, civil.month, civil.year));
            // The portion is shown only on Shabbat, and the first holiday then moves right to
            // kColumnHolidayAfterPortion so the two do not overlap.
            const bool portion = day.shabbat && !day.portionText.empty();
            if (portion)
                page.Text(kColumnName, Q(day.portionText));
            // An Omer count in first place is not printed as the day's holiday.
            if (day.holidayCount > 0 && !day.holidays[0].IsOmerCount())
                page.Text(portion ? kColumnHolidayAfterPortion : kColumnName,
                          kLeftToRightEmbedding + Q(day.holidays[0].text));
            page.Advance();

            QString line = Q(event.title);
            if (const std::wstring count = EventCountText(event, CountForm::Sentence); !count.empty())
                line += QLatin1Char(' ') + Q(count);
            if (const std::wstring kind = EventKindText(event); !kind.empty())
                line += QStringLiteral("  ") + Q(kind);
            page.Text(kColumnEvent, line);
            page.Advance();
            if (!event.desc.empty()) {
                page.Text(kColumnEvent, Q(event.desc), eventsColour);
                page.Advance();
            }
            page.Advance();
        }
    }
    // When printing stopped early, no closing footer is drawn.
    if (info.continuePrinting) {
        page.Advance(2);
        footer();
    }
}

} // namespace vessant::ui
