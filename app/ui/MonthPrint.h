#pragma once
// The month table on paper: the same fill and cell lines as on screen, with the sections
// of the "Print" settings, labelled times, no today, selection or hover colouring, no
// zmanim or molad box, and, beside every Shabbat, an eighth column with the zmanim of that
// Shabbat. Sizes are device units of the page it is drawn on.

#include "app/ui/MonthTable.h"

#include <QFont>

#include <array>

class QPainter;

namespace vessant::ui {

// The zmanim of one Shabbat in the eighth column: name and time, Alot Hashachar to Tzeit
// Hakochavim.
inline constexpr int kWeeklyZmanimCount = 11;
struct WEEKLY_ZMANIM {
    std::array<QString, kWeeklyZmanimCount> names;
    std::array<QString, kWeeklyZmanimCount> times;
};

class CMonthPrint : public CMonthTable {
public:
    CMonthPrint();

    // (w - 100) / columns: 8 columns with the weekly zmanim, else 7.
    void SetCellWidth(int w) override;
    int SetCellHeight(int h) override;
    void SetLineHeight(int v) override { lineHeight_ = v; }

    void SetWeeklyZmanim(bool on) { weeklyZmanim_ = on; }
    bool WeeklyZmanim() const { return weeklyZmanim_; }
    int Columns() const { return weeklyZmanim_ ? 8 : 7; }

    // The print fonts at the page's vertical resolution; lineHeight becomes the height of
    // the cell-line font. Text margins grow with the resolution so they stay visible.
    void BuildFonts(int dotsPerInchY);
    const QFont& Font(int font) const { return fonts_[static_cast<std::size_t>(font)]; }

    // Refresh, then the weekly zmanim of every Shabbat of the grid.
    void RefreshPage();
    // The zmanim beside row 1..6, empty when the row has no Shabbat of the month.
    const WEEKLY_ZMANIM& RowZmanim(int row) const { return rowZmanim_[static_cast<std::size_t>(row)]; }
    // "%s %d" of the month and year, and the other calendar's month or months.
    QString TitleLine() const;
    QString OtherMonthsLine() const;
    // Footer lines 899 and 900.
    QString HorizonLine() const;

    // The page: weekday row, cells, the eighth column, title and footers. The grid is
    // centred across pageWidth.
    void Draw(QPainter& painter, int pageWidth) const;

protected:
    CELL_SECTIONS Sections(const OPTIONS_STRUCT& o) const override;
    void AddShabbatTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day,
                         const OPTIONS_STRUCT& o) const override;
    void AddHolidayTimes(std::vector<CELL_LINE>& lines, const DAY_FACTS& day,
                         const DAY_HOLIDAY& holiday) const override;

private:
    // Grid column 1..7 of a cell in page columns: the zmanim column stands left of the
    // Hebrew month (Shabbat is its leftmost day) and right of the civil month.
    int PageColumnLeft(int column) const;
    QString Labelled(int labelId, const QString& time, bool twoSpaces) const;
    void DrawCell(QPainter& painter, int n) const;
    void DrawWeekdayRow(QPainter& painter) const;
    void DrawZmanimColumn(QPainter& painter) const;

    bool weeklyZmanim_ = true;
    std::array<QFont, kFontSlots> fonts_;
    std::array<WEEKLY_ZMANIM, 7> rowZmanim_;
    int cellGap_ = 1;
};

} // namespace vessant::ui
