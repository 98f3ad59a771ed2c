/*
 * Lays out and paints one month as a printed page: a weekday row, a grid of day cells, an optional
 * weekly zmanim column beside the Shabbat column, a title with the month in its own calendar and
 * the other calendar's months below it, and two footer lines. SetCellWidth and SetCellHeight
 * divide the page into cells, and BuildFonts scales point sizes to the printer's resolution and
 * then sets lineHeight_ from the lines font. RefreshPage fills cells_ through Refresh and collects
 * each week's zmanim from its Shabbat cell. Draw and its helpers only read the state these calls
 * leave.
 */
#include "app/ui/MonthPrint.h"

#include "app/ui/MonthScreen.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "text/Language.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vessant::ui {
namespace {

// The printed label of a holiday time, and whether two blanks stand between it and the
// time (the begin, end and last-eat labels line up their times that way).
struct TIME_LABEL {
    int id;
    bool twoSpaces;
};
// Maps each holiday time to its printed label; the begin and end labels each serve two kinds, so
// Sunset and FastBegins both print kIdPrintBegin. A value not covered by the switch falls back to
// the candle-lighting label.
TIME_LABEL LabelOf(HolidayTime time) {
    switch (time) {
    case HolidayTime::CandleLighting: return {kIdPrintCandles, false};
    case HolidayTime::Havdalah: return {kIdPrintHavdalah, false};
    case HolidayTime::Sunset:
    case HolidayTime::FastBegins: return {kIdPrintBegin, true};
    case HolidayTime::Nightfall:
    case HolidayTime::FastEnds: return {kIdPrintEnd, true};
    case HolidayTime::LatestChametzEating: return {kIdPrintLastEat, true};
    case HolidayTime::LatestChametzBurning: return {kIdPrintLastBurn, false};
    }
    return {kIdPrintCandles, false};
}

// Point sizes of the print fonts, with their weight.
struct PRINT_FONT {
    int number;
    int points;
    bool bold;
};
// Each entry is stored in fonts_ at its number; BuildFonts turns points into pixels, so 10 points
// at 600 dpi gives 10*600/72 = 83 pixels by integer division.
constexpr PRINT_FONT kPrintFonts[] = {
    {kFontCivilDay, 10, true},   {kFontHebrewDay, 10, true}, {kFontLines, 7, false},
    {kFontTitleDate, 10, true},  {kFontTitleMonth, 18, true}, {kFontTitleOther, 14, true},
    {kFontZmanimBox, 7, false},  {kFontTimes, 6, false},      {kFontMolad, 7, false},
};

// The text margin and the gap between cells are a few pixels on screen; on paper they are
// kept at the same size as seen at the screen's 96 dots per inch.
constexpr int kPaperTextMargin = 4;
// The reference resolution: a value scaled by dotsPerInchY/96 keeps the size it has at the
// screen's 96 dpi.
constexpr int kScreenDotsPerInch = 96;

} // namespace

CMonthPrint::CMonthPrint() {
    // Starting values; BuildFonts replaces textMargin_ with a value scaled to the printer.
    textMargin_ = kPaperTextMargin;
    innerMargin_ = 2;
    bottomMargin_ = 0;
}

// 100 units of the width are held back before dividing among the columns; for example, a width of
// 4900 over 8 columns gives (4900-100)/8 = 600 per cell.
void CMonthPrint::SetCellWidth(int w) { cellWidth_ = (w - 100) / Columns(); }

// The day line takes 15/70 of the height, the rest makes five text lines, and the box steps by a
// fifth. For h = 700: dayLineHeight_ 150, lineHeight_ (700-150)/5 = 110, boxLineStep_ 140, and the
// return value is 840.
int CMonthPrint::SetCellHeight(int h) {
    cellHeight_ = h;
    dayLineHeight_ = h * 15 / 70;
    lineHeight_ = (h - dayLineHeight_) / 5;
    boxLineStep_ = h / 5;
    return h + h / 5;
}

void CMonthPrint::BuildFonts(int dotsPerInchY) {
    for (const PRINT_FONT& choice : kPrintFonts) {
        QFont font(QStringLiteral("Arial"));
        // The pixel size is points times dpi over 72, with a floor of 1 so that a low resolution
        // never gives a font of size zero.
        font.setPixelSize(std::max(1, choice.points * dotsPerInchY / 72));
        font.setBold(choice.bold);
        fonts_[static_cast<std::size_t>(choice.number)] = font;
    }
    // Replaces the line height that SetCellHeight set with the real height of the lines font; a
    // later SetCellHeight would overwrite it again.
    lineHeight_ = QFontMetrics(fonts_[kFontLines]).height();
    // At 600 dpi the margin is max(4, 4*600/96 = 25) = 25 and the gap is max(1, 600/96 = 6) = 6;
    // at 96 dpi or below they stay at 4 and 1.
    textMargin_ = std::max(kPaperTextMargin, kPaperTextMargin * dotsPerInchY / kScreenDotsPerInch);
    cellGap_ = std::max(1, dotsPerInchY / kScreenDotsPerInch);
}

// The print options choose each cell's sections; the five study programmes keep a fixed order and
// are switched on one by one, and the per-programme line limit is off on paper.
CELL_SECTIONS CMonthPrint::Sections(const OPTIONS_STRUCT& o) const {
    CELL_SECTIONS sections;
    sections.parshiot = o.printParshiot != 0;
    sections.moadim = o.printMoadim != 0;
    sections.events = o.printEvents != 0;
    sections.studyOrder = {StudyProgramme::TanachYomi, StudyProgramme::DafYomi, StudyProgramme::MishnaYomit,
                           StudyProgramme::HalachaYomit, StudyProgramme::YerushalmiYomi};
    sections.studyShown = {o.printTanachYomi != 0, o.printDafYomi != 0, o.printMishnaYomit != 0,
                           o.printHalachaYomit != 0, o.printYerushalmiYomi != 0};
    sections.studyLinesEachLimited = false;
    return sections;
}

QString CMonthPrint::Labelled(int labelId, const QString& time, bool twoSpaces) const {
    // In the Hebrew interface, U+202A (left-to-right embedding) comes before the time so that its
    // digits keep their order inside right-to-left text, and a blank follows; twoSpaces only
    // applies outside it.
    if (IsHebrewInterface())
        return UiText(labelId) + QChar(0x202A) + time + QLatin1Char(' ');
    return UiText(labelId) + (twoSpaces ? QStringLiteral("  ") : QStringLiteral(" ")) + time;
}

// Candle lighting always takes time row 0 and havdalah row 1; the options are not read.
void CMonthPrint::AddShabbatTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day, const OPTIONS_STRUCT&) const {
    AddTimeLine(lines, Labelled(kIdPrintCandles, ClockText(day.candleLighting.hour, day.candleLighting.minute), false), 0);
    AddTimeLine(lines, Labelled(kIdPrintHavdalah, ClockText(day.havdalah.hour, day.havdalah.minute), false), 1);
}

void CMonthPrint::AddHolidayTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day,
                                  const DAY_HOLIDAY& holiday) const {
    const bool shabbat = day.weekday == 7;
    auto line = [this](const DAY_HOLIDAY_TIME& t) {
        const TIME_LABEL label = LabelOf(t.which);
        return Labelled(label.id, ClockText(t.time.hour, t.time.minute), label.twoSpaces);
    };
    // Two times are printed only on a weekday; on Shabbat a two-time holiday prints none of its
    // own, while a one-time holiday moves to row 2.
    if (holiday.TimesShown() == 2 && !shabbat) {
        AddTimeLine(lines, line(holiday.times[0]), 0);
        AddTimeLine(lines, line(holiday.times[1]), 1);
    } else if (holiday.TimesShown() == 1) {
        // On Shabbat the first two rows hold candle lighting and havdalah.
        AddTimeLine(lines, line(holiday.times[0]), shabbat ? 2 : 0);
    }
}

void CMonthPrint::RefreshPage() {
    Refresh();
    // Every row is cleared first, so a row with an empty Shabbat cell, or a page without the
    // zmanim column, keeps no names from an earlier page.
    for (WEEKLY_ZMANIM& row : rowZmanim_)
        row = {};
    if (!weeklyZmanim_)
        return;
    DAY_FACTS day;
    for (int row = 1; row <= 6; ++row) {
        // In a Hebrew month the columns count weekdays backwards (weekday = 8 - column), so
        // Shabbat is column 1; in a civil month it is column 7.
        const int shabbatColumn = mode_ == kModeHebrew ? 1 : 7;
        // cells_ runs row by row, 7 to a row, from index 1: row 2's Shabbat in a civil month is
        // (2-1)*7+7 = 14.
        const MONTH_CELL& cell = cells_[static_cast<std::size_t>((row - 1) * 7 + shabbatColumn)];
        if (cell.civilDay == 0)
            continue;
        days_->Build(cell.date, kDayZmanim, day);
        WEEKLY_ZMANIM& out = rowZmanim_[static_cast<std::size_t>(row)];
        for (int i = 0; i < kWeeklyZmanimCount; ++i) {
            const DAY_ZMAN& z = day.zmanim[static_cast<std::size_t>(i)];
            out.names[static_cast<std::size_t>(i)] = UiText(z.labelId);
            out.times[static_cast<std::size_t>(i)] = ClockText(z.time.hour, z.time.minute);
        }
    }
}

QString CMonthPrint::TitleLine() const {
    const DATE_TRIPLE civil = CivilDateForDisplay(selected_);
    if (mode_ == kModeHebrew) {
        // In the Hebrew interface the Hebrew year is written as a Hebrew numeral, otherwise as
        // digits.
        const QString year = IsHebrewInterface() ? Q(HebrewNumeral(selected_.hebYear)) : QString::number(selected_.hebYear);
        return Q(HebrewMonthName(selected_.hebMonth)) + QLatin1Char(' ') + year;
    }
    return Q(CivilMonthName(civil.month)) + QLatin1Char(' ') + QString::number(civil.year);
}

QString CMonthPrint::OtherMonthsLine() const {
    auto name = [this](int month) {
        return Q(mode_ == kModeHebrew ? CivilMonthName(month) : HebrewMonthName(month));
    };
    // A single name when the other calendar's first and last months are the same, otherwise "first
    // - last".
    if (lastOtherMonth_ == firstOtherMonth_)
        return name(firstOtherMonth_);
    return name(firstOtherMonth_) + QStringLiteral(" - ") + name(lastOtherMonth_);
}

QString CMonthPrint::HorizonLine() const {
    const QString city = Q(location_.city);
    const QString country = Q(location_.country);
    // The same template gets the country first in the Hebrew interface and the city first
    // otherwise.
    return IsHebrewInterface() ? UiFormat(kIdPrintHorizon, {country, city}) : UiFormat(kIdPrintHorizon, {city, country});
}

int CMonthPrint::PageColumnLeft(int column) const {
    // In a Hebrew month with the zmanim column, that column takes the leftmost cell and shifts the
    // weekdays one cell right: with cellWidth_ 600, column 1 starts at 600 there and at 0
    // otherwise.
    const bool zmanimFirst = weeklyZmanim_ && mode_ == kModeHebrew;
    return cellWidth_ * (zmanimFirst ? column : column - 1);
}

void CMonthPrint::Draw(QPainter& painter, int pageWidth) const {
    const int gridWidth = cellWidth_ * Columns();
    painter.save();
    // Centres the grid on the page; a grid wider than the page is not moved left of zero.
    painter.translate(std::max(0, (pageWidth - gridWidth) / 2), 0);
    painter.setBackgroundMode(Qt::TransparentMode);
    DrawWeekdayRow(painter);
    for (int n = 1; n <= kGridCells; ++n)
        DrawCell(painter, n);
    if (weeklyZmanim_)
        DrawZmanimColumn(painter);

    // The title: the month in its own calendar's colour, the other calendar's months below.
    const int ownColour = mode_ == kModeHebrew ? kColourHebrew : kColourCivil;
    const int otherColour = mode_ == kModeHebrew ? kColourCivil : kColourHebrew;
    painter.setFont(fonts_[kFontTitleMonth]);
    painter.setPen(ColourOf(colours_[static_cast<std::size_t>(ownColour)]));
    painter.drawText(QRect(0, 0, gridWidth, QFontMetrics(painter.font()).height()), Qt::AlignHCenter | Qt::AlignTop,
                     TitleLine());
    painter.setFont(fonts_[kFontTitleOther]);
    painter.setPen(ColourOf(colours_[static_cast<std::size_t>(otherColour)]));
    // The other months' line starts a third of the way down the space above the grid.
    painter.drawText(QRect(0, gridTop_ / 3, gridWidth, QFontMetrics(painter.font()).height()),
                     Qt::AlignHCenter | Qt::AlignTop, OtherMonthsLine());

    // The footers stand in the top of row 6.
    painter.setFont(fonts_[kFontTimes]);
    painter.setPen(ColourOf(colours_[kColourZmanim]));
    const int height = QFontMetrics(painter.font()).height();
    // With gridTop_ 900, cellHeight_ 700 and lineHeight_ 110, the first footer is at 900+3500+110
    // = 4510 and the second 110 lower.
    const int y = gridTop_ + 5 * cellHeight_ + lineHeight_;
    painter.drawText(QRect(0, y, gridWidth, height), Qt::AlignHCenter | Qt::AlignTop, HorizonLine());
    painter.drawText(QRect(0, y + lineHeight_, gridWidth, height), Qt::AlignHCenter | Qt::AlignTop,
                     UiText(kIdPrintedBy));
    painter.restore();
}

void CMonthPrint::DrawWeekdayRow(QPainter& painter) const {
    painter.setFont(fonts_[kFontTitleDate]);
    // The weekday row fills the band between the title and the top of the grid.
    const int rowHeight = gridTop_ - titleHeight_;
    for (int column = 1; column <= 7; ++column) {
        const int weekday = mode_ == kModeHebrew ? 8 - column : column;
        int left = PageColumnLeft(column);
        int right = left + cellWidth_;
        // The Shabbat heading spans the Shabbat column and the zmanim column beside it.
        if (weekday == 7 && weeklyZmanim_) {
            // In a Hebrew month the zmanim column lies left of Shabbat, so the heading starts at
            // 0; in a civil month it stretches one cell to the right.
            if (mode_ == kModeHebrew)
                left = 0;
            else
                right += cellWidth_;
        }
        // A QRect built from two points includes both corners, hence the -1; cellGap_ is then
        // taken off every side so that neighbouring headings keep a gap.
        const QRect rect = QRect(QPoint(left, titleHeight_), QPoint(right - 1, gridTop_ - 1))
                               .adjusted(cellGap_, cellGap_, -cellGap_, -cellGap_);
        painter.fillRect(rect, ColourOf(colours_[kColourWeekdayBg]));
        painter.setPen(ColourOf(colours_[kColourWeekdayText]));
        painter.drawText(QRect(rect.left(), titleHeight_ + rowHeight / 6, rect.width(), rowHeight),
                         Qt::AlignHCenter | Qt::AlignTop, Q(WeekdayName(weekday)));
    }
}

void CMonthPrint::DrawCell(QPainter& painter, int n) const {
    const MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
    // A cell whose civil day is 0 is left blank, without even a background.
    if (cell.civilDay == 0)
        return;
    const int left = PageColumnLeft(cell.column);
    // The cell carries its own top and bottom; only its horizontal place is computed here.
    const QRect full(QPoint(left, cell.top), QPoint(left + cellWidth_ - 1, cell.bottom - 1));
    const QRect inner = full.adjusted(cellGap_, cellGap_, -cellGap_, -cellGap_);
    const int background = cell.weekday == 7 ? kColourShabbatBg : kColourRegularBg;
    painter.fillRect(inner, ColourOf(colours_[static_cast<std::size_t>(background)]));

    painter.save();
    painter.setClipRect(inner);
    const int textLeft = left + textMargin_;
    const int width = std::max(0, cellWidth_ - 2 * textMargin_);
    painter.setFont(fonts_[kFontCivilDay]);
    painter.setPen(ColourOf(colours_[kColourCivil]));
    const int numberHeight = QFontMetrics(painter.font()).height();
    // The civil day number sits at the left and the Hebrew day at the right of the same top line.
    painter.drawText(QRect(textLeft, cell.top, width, numberHeight), Qt::AlignLeft | Qt::AlignTop, cell.civilDayText);
    painter.setFont(fonts_[kFontHebrewDay]);
    painter.setPen(ColourOf(colours_[kColourHebrew]));
    painter.drawText(QRect(textLeft, cell.top, width, numberHeight), Qt::AlignRight | Qt::AlignTop, cell.hebrewDayText);

    const bool hebrew = IsHebrewInterface();
    for (const CELL_LINE& line : cell.lines) {
        painter.setFont(fonts_[static_cast<std::size_t>(line.font)]);
        painter.setPen(ColourOf(colours_[static_cast<std::size_t>(line.colour)]));
        const int height = QFontMetrics(painter.font()).height();
        // A line with a time row is centred over the whole cell width at that row; any other line
        // goes below the day line at its own line number, on the interface's reading side, kept to
        // one line.
        if (line.timeRow >= 0) {
            painter.drawText(QRect(left, cell.top + line.timeRow * lineHeight_, cellWidth_, height),
                             Qt::AlignHCenter | Qt::AlignTop, line.text);
        } else {
            painter.drawText(QRect(textLeft, cell.top + dayLineHeight_ + lineHeight_ * line.line, width, height),
                             (hebrew ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine,
                             line.text);
        }
    }
    painter.restore();
}

void CMonthPrint::DrawZmanimColumn(QPainter& painter) const {
    // The zmanim column is the leftmost cell in a Hebrew month and the eighth, right of Shabbat,
    // in a civil month.
    const int left = mode_ == kModeHebrew ? 0 : 7 * cellWidth_;
    painter.setFont(fonts_[kFontTimes]);
    painter.setPen(ColourOf(colours_[kColourZmanim]));
    const int height = QFontMetrics(painter.font()).height();
    for (int row = 1; row <= 6; ++row) {
        const WEEKLY_ZMANIM& zmanim = rowZmanim_[static_cast<std::size_t>(row)];
        // An empty first name marks a row that RefreshPage left cleared.
        if (zmanim.names[0].isEmpty())
            continue;
        const int top = gridTop_ + cellHeight_ * (row - 1);
        // Text runs twice the margin in from each side, while the clip below covers the whole
        // cell.
        const QRect column(QPoint(left + 2 * textMargin_, top), QPoint(left + cellWidth_ - 1 - 2 * textMargin_, top + cellHeight_ - 1));
        painter.save();
        painter.setClipRect(QRect(QPoint(left, top), QPoint(left + cellWidth_ - 1, top + cellHeight_ - 1)));
        const QFontMetrics metrics(painter.font());
        for (int i = 0; i < kWeeklyZmanimCount; ++i) {
            const QString& time = zmanim.times[static_cast<std::size_t>(i)];
            const QRect line(column.left(), top + lineHeight_ * i, column.width(), height);
            painter.drawText(line, Qt::AlignRight | Qt::AlignTop, time);
            // A long name gives way to its time: it is cut short before the time begins.
            const int room = std::max(0, column.width() - metrics.horizontalAdvance(time) - textMargin_);
            painter.drawText(QRect(line.left(), line.top(), room, height), Qt::AlignLeft | Qt::AlignTop,
                             metrics.elidedText(zmanim.names[static_cast<std::size_t>(i)], Qt::ElideRight, room));
        }
        painter.restore();
    }
}

} // namespace vessant::ui
