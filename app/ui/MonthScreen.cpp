/*
 * Draws the month table on screen and sizes it to the window. SizeTo splits the window into a
 * title band, a weekday row and a grid of six rows of seven cells, then positions the cells,
 * derives the fonts from the cell line height and works out the title field edges. Draw paints the
 * weekday row, the cells with the texts and lines prepared by the CMonthTable base, the zmanim
 * box, the title band and, in Hebrew mode, the molad box. Colours are kept as 0x00BBGGRR values
 * and turned into QColor by ColourOf.
 */
#include "app/ui/MonthScreen.h"

#include "app/ui/UiText.h"
#include "calendar/CalendarTexts.h"
#include "text/Language.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vessant::ui {
namespace {

// Places a text as the alignment says, whatever the painter's direction: the screen
// mirrors its cells itself, so a right-to-left painter must not mirror them again.
void DrawAligned(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    // Qt::AlignAbsolute makes AlignLeft and AlignRight mean the physical left and right edge even
    // under a right-to-left layout direction.
    painter.drawText(rect, flags | Qt::AlignAbsolute, text);
}

// Font sizes in tenths of a point: the low and high ends of the ranges A (day numbers,
// title date, molad), B (cell lines, zmanim box, times), C (month name) and T (times in
// the Hebrew interface), by the "Size" setting 1 big, 2 medium, 3 small.
struct SIZE_RANGE {
    int low, high;
};
struct SIZE_ROW {
    SIZE_RANGE a, b, c, t;
    // Tenths of a point added to both ends of every range in the Hebrew interface.
    int hebrewRaise;
};
// Indexed by the "Size" setting minus one, so the first row is the big size.
constexpr SIZE_ROW kSizeRows[3] = {
    {{95, 120}, {85, 115}, {100, 150}, {70, 95}, 11},
    {{75, 105}, {65, 95}, {80, 130}, {50, 80}, 8},
    {{60, 90}, {45, 75}, {60, 110}, {30, 60}, 5},
};

// Tenths of a point at the 96 pixels per inch the sizes were made for.
int PixelsOfTenths(int tenths) { return std::max(1, tenths * 96 / 720); }

} // namespace

// Red is the low byte, green the next and blue bits 16 to 23; for example 0x0000FF gives pure red
// and 0xC8C8C8 gives grey 200, 200, 200.
QColor ColourOf(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

CMonthScreen::CMonthScreen() {
    textMargin_ = 2;
    innerMargin_ = 2;
    bottomMargin_ = 0;
}

int CMonthScreen::SetCellHeight(int h) {
    cellHeight_ = h;
    dayLineHeight_ = h * 15 / 70;
    lineHeight_ = (h - dayLineHeight_) * 10 / 55;
    boxLineStep_ = h / 5;
    return h + h / 5;
}

// Every font size is interpolated from lineHeight_, so a new line height needs new fonts.
void CMonthScreen::SetLineHeight(int v) {
    lineHeight_ = v;
    BuildFonts();
}

// Width is rounded down and height up to a multiple of 7; for 703 by 500 that gives w 700 and h
// 504, title height 36, grid top 63, cells 100 wide and (504 - 63) / 6 = 73 high. The order
// matters: LayoutCells needs the cell size and grid top, and BuildFonts needs the lineHeight_ that
// SetCellHeight sets.
void CMonthScreen::SizeTo(int width, int height) {
    const int w = width / 7 * 7;
    const int h = (height + 6) / 7 * 7;
    width_ = w;
    SetTitleHeight(h / 14);
    SetGridTop(h / 8);
    SetBottomMargin(0);
    SetCellWidth(w / 7);
    SetCellHeight((h - gridTop_ - bottomMargin_) / 6);
    LayoutCells();
    BuildFonts();
    LayoutTitle(w);
}

// A setting outside 1 to 3 falls back to the medium row. Each size is low + a * (high - low) / 10,
// with a = lineHeight_ - 5 (3 more in the Hebrew interface). A line height of 5 gives the low end
// and 15 the high end, and a is not limited, so other heights go beyond the range. For example,
// medium size, Latin interface and line height 10: range B gives 65 + 5 * 30 / 10 = 80 tenths,
// which PixelsOfTenths turns into 80 * 96 / 720 = 10 pixels.
void CMonthScreen::BuildFonts() {
    const bool hebrew = IsHebrewInterface();
    const int setting = options_ ? options_->fontSize : 2;
    const SIZE_ROW& row = kSizeRows[setting >= 1 && setting <= 3 ? setting - 1 : 1];
    const int raise = hebrew ? row.hebrewRaise : 0;
    const int a = hebrew ? lineHeight_ + 2 - 5 : lineHeight_ - 5;
    auto size = [a, raise](SIZE_RANGE r) {
        const int low = r.low + raise;
        const int high = r.high + raise;
        return low + a * (high - low) / 10;
    };
    const int sizeA = size(row.a);
    const int sizeB = size(row.b);
    const int sizeC = size(row.c);
    const int sizeT = size(row.t);
    struct FONT_CHOICE {
        int number;
        bool bold;
        int tenths;
    };
    // Only the times font changes range by interface: T in the Hebrew interface, B otherwise.
    const FONT_CHOICE choices[] = {
        {kFontCivilDay, true, sizeA},  {kFontHebrewDay, true, sizeA},
        {kFontLines, false, sizeB},    {kFontTitleDate, true, sizeA},
        {kFontTitleMonth, true, sizeC}, {kFontTitleOther, true, sizeA},
        {kFontZmanimBox, false, sizeB}, {kFontTimes, false, hebrew ? sizeT : sizeB},
        {kFontMolad, false, sizeA},
    };
    for (const FONT_CHOICE& choice : choices) {
        // "Arial" reaches Liberation Sans through the font substitutions set at start.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(PixelsOfTenths(choice.tenths));
        font.setBold(choice.bold);
        fonts_[static_cast<std::size_t>(choice.number)] = font;
        fontSizes_[static_cast<std::size_t>(choice.number)] = choice.tenths;
    }
    // DrawCell uses this height as the row step for time lines.
    font10PixelHeight_ = QFontMetrics(fonts_[kFontTimes]).height();
}

// b, c and d are fractions of the width (for w = 700: 11, 77 and 175). The civil title fields are
// measured from the left and the Hebrew ones mirrored from the right. DrawTitle reads only the
// first three entries and derives the field edges from them again.
void CMonthScreen::LayoutTitle(int w) {
    const int b = w / 60;
    const int c = w / 9;
    const int d = w * 2 / 8;
    titleLayout_ = {b,          c,          d,          w - b - 15,     w - c - 15,
                    w - d - 35, b + 20,     c + 20,     d + 40,         w - b - 25,
                    w - c + 5,  w - c - 25, w - d + 5,  w - d - 45};
}

// Out-of-range indexes are clamped to cells 0 and 43. The rectangle ends one pixel before the
// cell's right and bottom values, because adjacent cells share those values as edges.
QRect CMonthScreen::CellRect(int n) const {
    const MONTH_CELL& cell = cells_[static_cast<std::size_t>(std::clamp(n, 0, 43))];
    return QRect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1));
}

// The box fills the sixth grid row: columns 1 to 5 in Hebrew mode, leaving column 6 for the molad
// box, and columns 3 to 7 in the civil month.
QRect CMonthScreen::ZmanimBoxRect() const {
    const int top = gridTop_ + cellHeight_ * 5;
    const int left = mode_ == kModeHebrew ? 0 : 2 * cellWidth_;
    const int right = mode_ == kModeHebrew ? 5 * cellWidth_ : 7 * cellWidth_;
    return QRect(QPoint(left, top), QPoint(right - 1, top + cellHeight_ - 1));
}

// Clamped to at least 1 by 1, so the rectangle is not empty before the first SizeTo.
QRect CMonthScreen::TitleRect() const { return QRect(0, 0, std::max(width_, 1), std::max(gridTop_, 1)); }

// The save and restore keep the caller's painter state. Hebrew mode draws all 42 cells row by row
// from column 7 down to 1. The civil month draws only cells 1 to 37, since a month starting in
// column 7 with 31 days ends at cell 37. The zmanim box, title and molad box are drawn after the
// cells.
void CMonthScreen::Draw(QPainter& painter) const {
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    // Hebrew texts are laid out right to left, so that numbers, marks and Latin words
    // inside them fall in reading order; every place keeps its own alignment.
    if (IsHebrewInterface())
        painter.setLayoutDirection(Qt::RightToLeft);
    DrawWeekdayRow(painter);
    if (mode_ == kModeHebrew) {
        for (int row = 0; row < 6; ++row)
            for (int column = 7; column >= 1; --column)
                DrawCell(painter, row * 7 + column);
    } else {
        for (int n = 1; n <= 37; ++n)
            DrawCell(painter, n);
    }
    DrawZmanimBox(painter);
    DrawTitle(painter);
    if (mode_ == kModeHebrew)
        DrawMoladBox(painter);
    painter.restore();
}

// Each cell of the weekday row is inset by a pixel, so the gaps show as lines. In Hebrew mode
// column 1 holds weekday 7, so Shabbat stands leftmost. The text sits a sixth of the row height
// below the title band.
void CMonthScreen::DrawWeekdayRow(QPainter& painter) const {
    painter.setFont(fonts_[kFontLines]);
    const int rowHeight = gridTop_ - titleHeight_;
    const QFontMetrics metrics(painter.font());
    for (int column = 1; column <= 7; ++column) {
        const QRect rect = QRect(QPoint(cellWidth_ * (column - 1), titleHeight_),
                                 QPoint(cellWidth_ * column - 1, gridTop_ - 1))
                               .adjusted(1, 1, -1, -1);
        painter.fillRect(rect, ColourOf(colours_[kColourWeekdayBg]));
        const int weekday = mode_ == kModeHebrew ? 8 - column : column;
        painter.setPen(ColourOf(colours_[kColourWeekdayText]));
        const QRect textRect(rect.left(), titleHeight_ + rowHeight / 6, rect.width(),
                             std::max(metrics.height(), rowHeight));
        DrawAligned(painter, textRect, Qt::AlignHCenter | Qt::AlignTop, Q(WeekdayName(weekday)));
    }
}

// A cell with civil day 0 holds no day and is only painted white. The background is chosen with
// today first, then the selected cell, then weekdays 1 to 6, then Shabbat. The text is clipped to
// the inner rectangle, which is inset a pixel to leave the grid lines showing.
void CMonthScreen::DrawCell(QPainter& painter, int n) const {
    const MONTH_CELL& cell = cells_[static_cast<std::size_t>(n)];
    const QRect full = CellRect(n);
    if (cell.civilDay == 0) {
        painter.fillRect(full, Qt::white);
        return;
    }
    const bool hovered = hoverCell_ == n;
    int background;
    if (cell.isToday)
        background = hovered ? kColourHoverToday : kColourTodayBg;
    else if (selectedCell_ == n)
        background = hovered ? kColourHoverSelected : kColourSelectedBg;
    else if (cell.weekday >= 1 && cell.weekday <= 6)
        background = hovered ? kColourHoverRegular : kColourRegularBg;
    else
        background = hovered ? kColourHoverToday : kColourShabbatBg;
    const QRect inner = full.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, ColourOf(colours_[static_cast<std::size_t>(background)]));

    painter.save();
    painter.setClipRect(inner);
    const int left = cell.left + textMargin_;
    const int right = cell.right - textMargin_;
    const int width = std::max(0, right - left);
    painter.setFont(fonts_[kFontCivilDay]);
    painter.setPen(ColourOf(colours_[kColourCivil]));
    // The civil and Hebrew day numbers share one band at the top, left and right aligned.
    DrawAligned(painter, QRect(left, cell.top, width, dayLineHeight_ + lineHeight_),
                     Qt::AlignLeft | Qt::AlignTop, cell.civilDayText);
    painter.setFont(fonts_[kFontHebrewDay]);
    painter.setPen(ColourOf(colours_[kColourHebrew]));
    DrawAligned(painter, QRect(left, cell.top, width, dayLineHeight_ + lineHeight_),
                     Qt::AlignRight | Qt::AlignTop, cell.hebrewDayText);

    const bool hebrew = IsHebrewInterface();
    for (const CELL_LINE& line : cell.lines) {
        painter.setFont(fonts_[static_cast<std::size_t>(line.font)]);
        painter.setPen(ColourOf(colours_[static_cast<std::size_t>(line.colour)]));
        if (line.timeRow >= 0) {
            const int y = cell.top + line.timeRow * font10PixelHeight_;
            DrawAligned(painter, QRect(cell.left, y, cell.right - cell.left, font10PixelHeight_ + 2),
                             Qt::AlignHCenter | Qt::AlignTop, line.text);
        } else {
            const int y = cell.top + dayLineHeight_ + lineHeight_ * line.line;
            const int height = std::max(lineHeight_, QFontMetrics(painter.font()).height());
            DrawAligned(painter, QRect(left, y, width, height),
                             (hebrew ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop |
                                 Qt::TextSingleLine,
                             line.text);
        }
    }
    painter.restore();
}

// The box has one column a fifth of its width for the title, weekday and date, then three equal
// label-and-time columns; for a width of 500 they are 100 and 133 wide. Each column is inset by
// four text margins in all and mirrored from the right in the Hebrew interface.
void CMonthScreen::DrawZmanimBox(QPainter& painter) const {
    const QRect box = ZmanimBoxRect().adjusted(1, 1, -1, -1);
    painter.fillRect(box, ColourOf(colours_[kColourZmanimBg]));
    painter.save();
    painter.setClipRect(box);
    painter.setFont(fonts_[kFontZmanimBox]);
    painter.setPen(ColourOf(colours_[kColourZmanim]));
    const bool hebrew = IsHebrewInterface();
    const int step = std::max(1, boxLineStep_);
    const int lineHeight = std::max(step, QFontMetrics(painter.font()).height());
    const Qt::Alignment labelAlign = (hebrew ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    const Qt::Alignment timeAlign = (hebrew ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    // One narrow column for the title, weekday and date, then three of label and time;
    // in the Hebrew interface the columns run from the right.
    const int firstWidth = box.width() / 5;
    const int pairWidth = (box.width() - firstWidth) / 3;
    auto columnRect = [&](int index) {
        const int x = index == 0 ? 0 : firstWidth + pairWidth * (index - 1);
        const int w = index == 0 ? firstWidth : pairWidth;
        const int left = hebrew ? box.right() + 1 - x - w : box.left() + x;
        return QRect(left + textMargin_ * 2, box.top(), w - textMargin_ * 4, box.height());
    };
    const QRect first = columnRect(0);
    const QString heading[3] = {zmanimBox_.title, zmanimBox_.weekday, zmanimBox_.date};
    for (int i = 0; i < 3; ++i)
        DrawAligned(painter, QRect(first.left(), first.top() + step * i, first.width(), lineHeight),
                         labelAlign, heading[i]);
    // Fourteen entries go five to a column by i / 5 and i % 5, so the three columns hold 5, 5 and
    // 4.
    for (int i = 0; i < 14; ++i) {
        const QRect column = columnRect(1 + i / 5);
        const QRect line(column.left(), column.top() + step * (i % 5), column.width(), lineHeight);
        DrawAligned(painter, line, labelAlign, zmanimBox_.labels[static_cast<std::size_t>(i)]);
        DrawAligned(painter, line, timeAlign, zmanimBox_.times[static_cast<std::size_t>(i)]);
    }
    painter.restore();
}

// The white strip between d + 40 and w - d - 45 clears the centre of the band before the month
// names are drawn. The own calendar's month name goes at the top and the other calendar's months a
// quarter of the grid top lower. Both are centred on the grid's midpoint.
void CMonthScreen::DrawTitle(QPainter& painter) const {
    const int w = width_;
    const int b = titleLayout_[0];
    const int c = titleLayout_[1];
    const int d = titleLayout_[2];
    painter.fillRect(QRect(QPoint(d + 40, 0), QPoint(w - d - 45, titleHeight_ - 1)), Qt::white);

    const int civilColour = kColourCivil;
    const int hebrewColour = kColourHebrew;
    const int ownColour = mode_ == kModeHebrew ? hebrewColour : civilColour;
    const int otherColour = mode_ == kModeHebrew ? civilColour : hebrewColour;
    const int centre = cellWidth_ * 7 / 2 + textMargin_;
    painter.setFont(fonts_[kFontTitleMonth]);
    painter.setPen(ColourOf(colours_[static_cast<std::size_t>(ownColour)]));
    const int monthHeight = QFontMetrics(painter.font()).height();
    DrawAligned(painter, QRect(centre - w / 4, 0, w / 2, monthHeight), Qt::AlignHCenter | Qt::AlignTop,
                     title_.monthName);
    painter.setFont(fonts_[kFontTitleOther]);
    painter.setPen(ColourOf(colours_[static_cast<std::size_t>(otherColour)]));
    const int otherHeight = QFontMetrics(painter.font()).height();
    DrawAligned(painter, QRect(centre - w / 4, gridTop_ / 4, w / 2, otherHeight),
                     Qt::AlignHCenter | Qt::AlignTop, title_.otherMonths);

    painter.setFont(fonts_[kFontTitleDate]);
    const QFontMetrics metrics(painter.font());
    const int height = metrics.height();
    // The date fields are centred vertically by the height of a sample text. Each field is filled
    // white before its text is drawn, so text left from an earlier date is covered.
    const int y = (titleHeight_ - metrics.boundingRect(QStringLiteral("Testing123")).height()) / 2;
    auto field = [&](int from, int to, const QString& text, Qt::Alignment align, int colour) {
        const QRect rect(QPoint(from, y), QPoint(std::max(from, to) - 1, y + height - 1));
        painter.fillRect(rect, Qt::white);
        painter.setPen(ColourOf(colours_[static_cast<std::size_t>(colour)]));
        DrawAligned(painter, rect, align | Qt::AlignTop | Qt::TextSingleLine, text);
    };
    field(b + 20, c, title_.civilDay, Qt::AlignLeft, civilColour);
    field(c + 20, d, title_.civilMonth, Qt::AlignLeft, civilColour);
    // The civil year field is as wide as its text plus 2 pixels, while the Hebrew year field
    // starts at 4 * cellWidth_ + 50.
    field(d + 40, d + 40 + metrics.horizontalAdvance(title_.civilYear) + 2, title_.civilYear,
          Qt::AlignLeft, civilColour);
    field(w - c + 5, w - b - 25, title_.hebrewDay, Qt::AlignRight, hebrewColour);
    field(w - d + 5, w - c - 25, title_.hebrewMonth, Qt::AlignRight, hebrewColour);
    field(4 * cellWidth_ + 50, w - d - 45, title_.hebrewYear, Qt::AlignRight, hebrewColour);
}

// The box stands in column 6 of the sixth row, with a clip reaching cellHeight_ / 20 below it.
// Lines are a fifth of the cell height apart. The first line is indented width / 20 and the others
// a further width / 10; for a width of 100 that is 5 and 15. In the Hebrew interface the indent is
// taken from the right edge.
void CMonthScreen::DrawMoladBox(QPainter& painter) const {
    if (moladLines_.empty())
        return;
    const int left = 5 * cellWidth_;
    const int right = 6 * cellWidth_;
    const int top = gridTop_ + 5 * cellHeight_;
    const int width = right - left;
    painter.save();
    painter.setClipRect(QRect(QPoint(left, top), QPoint(right - 1, top + cellHeight_ + cellHeight_ / 20)));
    painter.setFont(fonts_[kFontMolad]);
    painter.setPen(ColourOf(colours_[kColourHebrew]));
    const bool hebrew = IsHebrewInterface();
    const int height = QFontMetrics(painter.font()).height();
    const int step = std::max(1, cellHeight_ / 5);
    for (std::size_t i = 0; i < moladLines_.size(); ++i) {
        const int indent = width / 20 + (i == 0 ? 0 : width / 10);
        const int y = top + step * static_cast<int>(i);
        if (hebrew)
            DrawAligned(painter, QRect(left, y, width - indent, height), Qt::AlignRight | Qt::AlignTop,
                             moladLines_[i]);
        else
            DrawAligned(painter, QRect(left + indent, y, width - indent, height),
                             Qt::AlignLeft | Qt::AlignTop, moladLines_[i]);
    }
    painter.restore();
}

} // namespace vessant::ui
