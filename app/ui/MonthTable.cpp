/*
 * Holds the month grid model shared by the screen and print tables. It fills the 44-cell array
 * with a civil or Hebrew month around the selected date and builds each cell's text and time lines
 * from a day model, as the options allow. It also prepares the zmanim box, title texts and molad
 * lines for the selected day. Refresh runs these steps in a fixed order: colours and transition, a
 * new day model, the month fill, the selection texts and then the molad lines. The title needs the
 * first and last other-calendar months that the fill records. Subclasses change the sections and
 * the Shabbat and holiday time lines through the virtual methods.
 */
#include "app/ui/MonthTable.h"

#include "app/ui/UiText.h"
#include "calendar/CalendarTexts.h"
#include "calendar/ClockText.h"
#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "calendar/Molad.h"
#include "calendar/TextTemplate.h"
#include "calendar/Weekday.h"
#include "dayview/DayTextIds.h"
#include "dayview/EventAnnotation.h"
#include "locations/LocationCoordinates.h"
#include "text/Language.h"
#include "text/TextTable.h"
#include "userdata/EventList.h"
#include "zmanim/DstRules.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/Zmanim.h"

#include <algorithm>

namespace vessant::ui {
namespace {

// Lines a cell gives to user events and study portions at most.
constexpr int kLimitedLines = 5;

QString Number(int n) { return QString::number(n); }

// A Hebrew numeral in the Hebrew interface, else the decimal number.
QString Numeral(int n) {
    return IsHebrewInterface() ? Q(HebrewNumeral(n)) : Number(n);
}

// What a month cell asks of the day model for the sections it shows.
unsigned CellParts(const CELL_SECTIONS& sections) {
    // DST status is always asked for. Study is asked for when any programme is shown.
    unsigned parts = kDayDst;
    if (sections.parshiot)
        parts |= kDayShabbat | kDayShabbatTimes;
    if (sections.moadim)
        parts |= kDayHolidays | kDayHolidayTimes;
    if (sections.events)
        parts |= kDayEvents;
    for (const bool shown : sections.studyShown)
        if (shown)
            parts |= kDayStudy;
    return parts;
}

} // namespace

// Adds one offset to all three channels of a 0x00BBGGRR colour, limited so that no channel leaves
// 0 to 255, which keeps the channels' differences. For example, k = 20 on (250, 200, 100) gives f
// = min(20, 5, 55, 155) = 5 and so (255, 205, 105). A k outside -255 to 255 returns 0.
std::uint32_t Shade(int k, std::uint32_t colour) {
    if (k < -255 || k > 255)
        return 0;
    const int r = static_cast<int>(colour & 0xFF);
    const int g = static_cast<int>((colour >> 8) & 0xFF);
    const int b = static_cast<int>((colour >> 16) & 0xFF);
    int f = 0;
    if (k > 0)
        f = std::min({k, 255 - r, 255 - g, 255 - b});
    else
        f = std::max({k, -r, -g, -b});
    return static_cast<std::uint32_t>((r + f) | ((g + f) << 8) | ((b + f) << 16));
}

// Cells 1 to kGridCells get row and column from their index: cell 8 is row 2, column 1. Every
// other cell keeps row and column 0. The selected day starts as today, and the location starts
// with the city set to Jerusalem.
CMonthTable::CMonthTable() {
    for (int n = 0; n < 44; ++n) {
        MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
        cell.row = n >= 1 && n <= kGridCells ? (n - 1) / 7 + 1 : 0;
        cell.column = n >= 1 && n <= kGridCells ? (n - 1) % 7 + 1 : 0;
        vessant::SetTransition(cell.date, 1);
    }
    vessant::SetTransition(today_, 1);
    vessant::SetTransition(selected_, 1);
    SetToday(today_);
    selected_ = today_;
    location_.city = L"Jerusalem";
}

void CMonthTable::SetLocation(const LOC_STRUCT& location) { location_ = location; }

// Without options_ the defaults are used. Values are masked to 24 bits. The weekday row is always
// white text on grey. The hover and Shabbat backgrounds are derived with Shade from the option
// offsets. A transition outside 1 to 3 keeps the previous one.
void CMonthTable::LoadColours() {
    const OPTIONS_STRUCT fallback = DefaultOptions();
    const OPTIONS_STRUCT& o = options_ ? *options_ : fallback;
    auto c = [](std::int32_t v) { return static_cast<std::uint32_t>(v) & 0xFFFFFFu; };
    colours_[kColourHebrew] = c(o.colorHebrew);
    colours_[kColourCivil] = c(o.colorCivil);
    colours_[kColourZmanim] = c(o.colorZmanim);
    colours_[kColourParshiot] = c(o.colorParshiot);
    colours_[kColourMoadim] = c(o.colorMoadim);
    colours_[kColourEvents] = c(o.colorEvents);
    colours_[kColourLimud] = c(o.colorLimud);
    colours_[kColourRegularBg] = c(o.colorRegularBg);
    colours_[kColourTodayBg] = c(o.colorTodayBg);
    colours_[kColourSelectedBg] = c(o.colorSelectedBg);
    colours_[kColourZmanimBg] = c(o.colorZmanimBg);
    colours_[kColourWeekdayText] = 0xFFFFFF;
    colours_[kColourWeekdayBg] = 0xC8C8C8;
    colours_[kColourHoverRegular] = Shade(o.hoverOffset, colours_[kColourRegularBg]);
    colours_[kColourHoverSelected] = Shade(o.hoverOffset, colours_[kColourSelectedBg]);
    colours_[kColourHoverToday] = Shade(o.hoverOffset, colours_[kColourTodayBg]);
    colours_[kColourShabbatBg] = Shade(o.shabbatOffset, colours_[kColourRegularBg]);
    clockFormat_ = o.clockFormat;
    if (o.gregorianTransition >= 1 && o.gregorianTransition <= 3)
        transition_ = o.gregorianTransition;
}

DAY_INPUTS CMonthTable::DayInputs() const {
    DAY_INPUTS inputs;
    inputs.location = location_;
    inputs.shitot = &ProgramShitot();
    inputs.events = &UserEvents();
    inputs.rite = options_ ? options_->shitaHaftarah : DefaultOptions().shitaHaftarah;
    inputs.hebrewInterface = IsHebrewInterface();
    return inputs;
}

// The day model is rebuilt on each refresh, so changes to the location, shitot or rite take
// effect. FillSelectionTexts must follow the month fill, which sets firstOtherMonth_ and
// lastOtherMonth_.
void CMonthTable::Refresh() {
    LoadColours();
    days_.emplace(DayInputs(), TimesView::MonthCell);
    vessant::SetTransition(selected_, transition_);
    if (mode_ == kModeHebrew)
        FillHebrewMonth();
    else
        FillCivilMonth();
    FillSelectionTexts();
    FillMoladLines();
}

// After tzeit at the location the Hebrew date has already moved on, so today counts as the next
// civil day. Only the Hebrew month uses this; the civil month takes plain today.
DATE_STRUCT CMonthTable::TodayAfterNightfall() const {
    DATE_STRUCT day;
    vessant::SetTransition(day, transition_);
    SetToday(day);
    const LOCATION_COORDINATES where = LocationCoordinates(location_);
    if (IsAfterTzeit(day.dayNumber, where.longitude, where.latitude, where.zoneOffsetTenths,
                     where.shita, where.dstRule))
        AddDays(day, 1);
    return day;
}

// Cells 0 and 43 are left alone. A todayCell_ or selectedCell_ of 0 means no such cell.
void CMonthTable::ClearCells() {
    for (int n = 1; n <= kGridCells; ++n) {
        MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
        cell.isToday = 0;
        cell.civilDay = 0;
        cell.transition = transition_;
        cell.lines.clear();
    }
    todayCell_ = 0;
    selectedCell_ = 0;
}

// A day that is today is not also recorded as the selected cell, so today's colouring wins when
// the two coincide.
void CMonthTable::PlaceDay(int c, const DATE_STRUCT& day) {
    MONTH_CELL& cell = cells_[static_cast<std::size_t>(c)];
    FillCell(cell, day);
    cell.civilDay = CivilDateForDisplay(day).day;
    if (day.dayNumber == today_.dayNumber) {
        cell.isToday = 1;
        todayCell_ = c;
    } else if (day.dayNumber == selected_.dayNumber) {
        selectedCell_ = c;
    }
}

// The first day's weekday (1 for Sunday) is its cell index. A month starting on a Wednesday with
// 31 days fills cells 4 to 34. lastOtherMonth_ ends as the Hebrew month of the last day placed.
void CMonthTable::FillCivilMonth() {
    vessant::SetTransition(today_, transition_);
    SetToday(today_);
    const DATE_TRIPLE shown = CivilDateForDisplay(selected_);
    DATE_STRUCT work;
    vessant::SetTransition(work, transition_);
    SetCivilMonthStart(work, shown.year, shown.month);
    monthLength_ = CivilMonthLength(work, shown.month);
    firstOtherMonth_ = work.hebMonth;
    ClearCells();
    const int first = Weekday(work);
    for (int c = first; c < first + monthLength_ && c <= kGridCells; ++c) {
        PlaceDay(c, work);
        lastOtherMonth_ = work.hebMonth;
        AddDays(work, 1);
    }
}

void CMonthTable::FillHebrewMonth() {
    today_ = TodayAfterNightfall();
    DATE_STRUCT work;
    vessant::SetTransition(work, transition_);
    // The month is laid out from its first day's number, which the selected day gives even
    // when that first day lies before the calendar's first (Tevet 3761): such days keep
    // empty cells instead of all showing the first day the calendar has.
    const int firstDay = selected_.dayNumber - (selected_.hebDay - 1);
    if (firstDay >= kFirstDayNumber)
        SetHebrewDate(work, selected_.hebYear, selected_.hebMonth, 1);
    else
        work = selected_;
    // The month length comes from the length table of the year reached in work, at the selected
    // month's index.
    monthLength_ = work.hebMonthLength[static_cast<std::size_t>(selected_.hebMonth - 1)];
    ClearCells();
    const int first = WeekdayOfDayNumber(firstDay);
    bool placed = false;
    for (int day = 1; day <= monthLength_; ++day) {
        const int dayNumber = firstDay + day - 1;
        if (dayNumber < kFirstDayNumber)
            continue;
        // On the first placed day work already stands on that day number, so it is only moved for
        // the later days.
        if (dayNumber != work.dayNumber)
            SetDayNumber(work, dayNumber);
        const int t = first - 1 + day - 1;          // [0, 35]
        // For example, a month starting on a Tuesday (first = 3): day 1 has t = 2 and goes to cell
        // 5, the third cell from the right in row 1. Day 6 has t = 7 and goes to cell 14, the
        // rightmost cell of row 2.
        const int c = (t / 7) * 7 + 7 - (t % 7);    // right to left, Sunday rightmost
        PlaceDay(c, work);
        if (!placed)
            firstOtherMonth_ = CivilDateForDisplay(work).month;
        placed = true;
        lastOtherMonth_ = CivilDateForDisplay(work).month;
    }
}

// The date is stored first, because FillCellLines builds the lines from cell.date.
void CMonthTable::FillCell(MONTH_CELL& cell, const DATE_STRUCT& day) {
    cell.date = day;
    cell.weekday = Weekday(day);
    cell.civilDayText = Number(CivilDateForDisplay(day).day);
    cell.hebrewDayText = Numeral(day.hebDay);
    FillCellLines(cell);
}

QString CMonthTable::ClockText(int hour, int minute) const {
    return Q(FormatClockTime(hour, minute, clockFormat_));
}

CELL_SECTIONS CMonthTable::Sections(const OPTIONS_STRUCT& o) const {
    CELL_SECTIONS sections;
    sections.parshiot = o.showParshiot != 0;
    sections.moadim = o.showMoadim != 0;
    sections.events = o.showEvents != 0;
    sections.studyOrder = {StudyProgramme::TanachYomi, StudyProgramme::DafYomi, StudyProgramme::YerushalmiYomi,
                           StudyProgramme::HalachaYomit, StudyProgramme::MishnaYomit};
    sections.studyShown = {o.tanachYomi != 0, o.dafYomi != 0, o.yerushalmiYomi != 0, o.halachaYomit != 0,
                           o.mishnaYomit != 0};
    sections.studyLinesEachLimited = true;
    return sections;
}

// Time lines are placed by timeRow and not by the text-line counter, so they do not count toward a
// cell's line limit.
void CMonthTable::AddTimeLine(std::vector<CELL_LINE>& lines, QString text, int timeRow) {
    CELL_LINE line;
    line.text = std::move(text);
    line.colour = kColourZmanim;
    line.font = kFontTimes;
    line.timeRow = timeRow;
    lines.push_back(std::move(line));
}

void CMonthTable::AddShabbatTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day,
                                  const OPTIONS_STRUCT& o) const {
    const QString candles = ClockText(day.candleLighting.hour, day.candleLighting.minute);
    const QString havdalah = ClockText(day.havdalah.hour, day.havdalah.minute);
    // With 2 zmanim lines, candle lighting and havdalah take rows 0 and 1; otherwise they share
    // row 0, joined by a dash.
    if (o.zmanimLines == 2) {
        AddTimeLine(lines, candles, 0);
        AddTimeLine(lines, havdalah, 1);
    } else {
        AddTimeLine(lines, candles + QLatin1Char('-') + havdalah, 0);
    }
}

// A holiday that shows neither one nor two times adds no time line.
void CMonthTable::AddHolidayTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day,
                                  const DAY_HOLIDAY& holiday) const {
    // On Shabbat the first time row is the Shabbat's.
    const int row = day.weekday == 7 ? 1 : 0;
    auto clock = [this](CLOCK_TIME t) { return ClockText(t.hour, t.minute); };
    if (holiday.TimesShown() == 1)
        AddTimeLine(lines, clock(holiday.times[0].time), row);
    else if (holiday.TimesShown() == 2)
        AddTimeLine(lines, clock(holiday.times[0].time) + QLatin1Char('-') + clock(holiday.times[1].time), row);
}

// day_ is a shared buffer overwritten for each cell. The day model is built here if no Refresh has
// created it yet. The lines come in this order: Shabbat, holidays, DST change, events, then study.
// used counts only the text lines below the day numbers.
void CMonthTable::FillCellLines(MONTH_CELL& cell) {
    const OPTIONS_STRUCT fallback = DefaultOptions();
    const OPTIONS_STRUCT& o = options_ ? *options_ : fallback;
    const CELL_SECTIONS sections = Sections(o);
    if (!days_)
        days_.emplace(DayInputs(), TimesView::MonthCell);
    days_->Build(cell.date, CellParts(sections), day_);
    const DAY_FACTS& day = day_;
    std::vector<CELL_LINE>& lines = cell.lines;
    lines.clear();
    int used = 0; // text lines below the day numbers
    auto addLine = [&lines, &used](QString text, int colour) {
        CELL_LINE line;
        line.text = std::move(text);
        line.colour = colour;
        line.font = kFontLines;
        line.line = used++;
        lines.push_back(std::move(line));
    };

    // Shabbat: candle lighting and havdalah, the portion and the special Shabbat.
    if (day.shabbat) {
        AddShabbatTimes(lines, day, o);
        if (!day.portionText.empty())
            addLine(Q(day.portionText), kColourParshiot);
        if (!day.specialText.empty())
            addLine(Q(day.specialText), kColourParshiot);
    }

    // Holidays with their times.
    for (int i = 0; i < day.holidayCount; ++i) {
        const DAY_HOLIDAY& holiday = day.holidays[static_cast<std::size_t>(i)];
        AddHolidayTimes(lines, day, holiday);
        addLine(Q(holiday.text), kColourMoadim);
    }

    // The clocks change.
    if (day.dstStatus == kDstBegins)
        addLine(Q(TextOfResource(kIdDstBegins)), kColourEvents);
    else if (day.dstStatus == kDstEnds)
        addLine(Q(TextOfResource(kIdDstEnds)), kColourEvents);

    // The user's events, with their years or kind.
    for (const EVENT_OCCURRENCE& event : day.events) {
        // Events stop once five text lines are used. An event with an empty title is skipped.
        if (used >= kLimitedLines)
            break;
        if (!event.title.empty())
            addLine(Q(event.title) + QLatin1Char(' ') + Q(EventCountText(event, CountForm::Cell)), kColourEvents);
    }

    // The daily study portions; a programme without a reading that day gives an empty text.
    if (!sections.studyLinesEachLimited && used >= kLimitedLines)
        return;
    for (std::size_t i = 0; i < sections.studyOrder.size(); ++i) {
        if (!sections.studyShown[i] || (sections.studyLinesEachLimited && used >= kLimitedLines))
            continue;
        if (const std::wstring& text = day.Study(sections.studyOrder[i]); !text.empty())
            addLine(Q(text), kColourLimud);
    }
}

// The box shows the zmanim of selected_. The title shows the selected day's date and the month's
// names in both calendars.
void CMonthTable::FillSelectionTexts() {
    const bool hebrew = IsHebrewInterface();
    const DATE_TRIPLE civil = CivilDateForDisplay(selected_);

    // The zmanim box.
    if (!days_)
        days_.emplace(DayInputs(), TimesView::MonthCell);
    DAY_FACTS selectedDay;
    days_->Build(selected_, kDayZmanim, selectedDay);
    zmanimBox_.title = Q(TextOfResource(kIdZmanimTitle));
    zmanimBox_.weekday = Q(WeekdayName(Weekday(selected_)));
    const QString monthName = Q(CivilMonthName(civil.month));
    if (hebrew) {
        // Drawn right to left: day, month, year from the right. The marks keep the
        // numbers apart from the month name, which is not reversed whatever its script.
        const QChar rightToLeftMark(0x200F);
        zmanimBox_.date = Number(civil.day) + rightToLeftMark + QLatin1Char('-') + monthName +
                          QLatin1Char('-') + rightToLeftMark + Number(civil.year);
    } else {
        // The month name is cut to three letters, the day is padded with spaces to width 2 and the
        // year is zero-padded to at least 2 digits.
        zmanimBox_.date = QStringLiteral("%1 %2, %3")
                              .arg(monthName.left(3))
                              .arg(civil.day, 2)
                              .arg(civil.year, 2, 10, QLatin1Char('0'));
    }
    for (std::size_t i = 0; i < selectedDay.zmanim.size(); ++i) {
        const DAY_ZMAN& z = selectedDay.zmanim[i];
        zmanimBox_.labels[i] = Q(TextOfResource(z.labelId));
        // A duration is shown as hours, minutes and seconds, with the hours padded with spaces to
        // two places; any other zman is shown as a clock time.
        zmanimBox_.times[i] = z.duration ? QStringLiteral("%1:%2:%3")
                                               .arg(z.length.hours, 2)
                                               .arg(z.length.minutes, 2, 10, QLatin1Char('0'))
                                               .arg(z.length.seconds, 2, 10, QLatin1Char('0'))
                                         : ClockText(z.time.hour, z.time.minute);
    }

    // The title band.
    if (mode_ == kModeHebrew) {
        title_.monthName = Q(HebrewMonthName(selected_.hebMonth));
        title_.otherMonths = Q(CivilMonthName(firstOtherMonth_));
        // When the month spans two months of the other calendar, the title shows both joined by a
        // dash.
        if (lastOtherMonth_ != firstOtherMonth_)
            title_.otherMonths += QLatin1Char('-') + Q(CivilMonthName(lastOtherMonth_));
    } else {
        title_.monthName = Q(CivilMonthName(civil.month));
        title_.otherMonths = Q(HebrewMonthName(firstOtherMonth_));
        if (lastOtherMonth_ != firstOtherMonth_)
            title_.otherMonths += QLatin1Char('-') + Q(HebrewMonthName(lastOtherMonth_));
    }
    title_.civilDay = Number(civil.day);
    title_.civilMonth = monthName;
    title_.civilYear = Number(civil.year);
    title_.hebrewDay = Numeral(selected_.hebDay);
    title_.hebrewMonth = Q(HebrewMonthName(selected_.hebMonth));
    title_.hebrewYear = Numeral(selected_.hebYear);
}

// Only the Hebrew month has molad lines, taken from the selected Hebrew year and month.
void CMonthTable::FillMoladLines() {
    moladLines_.clear();
    if (mode_ != kModeHebrew)
        return;
    for (const std::wstring& line : MoladText(MoladOfMonth(selected_.hebYear, selected_.hebMonth)))
        moladLines_.push_back(Q(line));
}

// An index outside 0 to 43 returns 0 and changes nothing. A flag of 0 clears the highlighted cell
// but still moves selected_ when the cell holds a day. An empty cell keeps the selected date. The
// grid itself is not filled again here.
int CMonthTable::SelectCell(int n, int flag) {
    if (n > 43 || n < 0)
        return 0;
    selectedCell_ = flag ? n : 0;
    const MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
    if (cell.civilDay != 0) {
        selected_ = cell.date;
        FillSelectionTexts();
    }
    return 1;
}

// The right and bottom edges are exclusive and empty cells are never hit. The result is -1 when no
// cell contains the point.
int CMonthTable::HitTest(int x, int y) const {
    for (int n = 1; n <= kGridCells; ++n) {
        const MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
        if (cell.civilDay != 0 && x >= cell.left && x < cell.right && y >= cell.top &&
            y < cell.bottom)
            return n;
    }
    return -1;
}

// Negative values such as HitTest's -1 are stored as they are; GetHoverDate clamps them to cell 0.
int CMonthTable::SetHover(int n) {
    if (n > 43)
        return 0;
    hoverCell_ = n;
    return 1;
}

DATE_STRUCT CMonthTable::GetHoverDate() const {
    return cells_[static_cast<std::size_t>(std::clamp(hoverCell_, 0, 43))].date;
}

// Positions come only from each cell's row and column, so this must run again after the cell size
// or grid top changes. Adjacent cells share edge values.
void CMonthTable::LayoutCells() {
    for (int n = 1; n <= kGridCells; ++n) {
        MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
        cell.left = cellWidth_ * (cell.column - 1);
        cell.top = gridTop_ + cellHeight_ * (cell.row - 1);
        cell.right = cellWidth_ * cell.column;
        cell.bottom = gridTop_ + cellHeight_ * cell.row;
    }
}

} // namespace vessant::ui
