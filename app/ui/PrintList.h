#pragma once
// What the year list and the events list share: a running line down the page, texts at
// columns counted in the body font's average character width (right-aligned from the
// right edge in the Hebrew interface), the title, and the page break that ends a page six
// line heights above its bottom.

#include "app/ui/PrintJob.h"
#include "calendar/DateStruct.h"

#include <QColor>
#include <QFont>

#include <functional>

namespace vessant::ui {

class CListPage {
public:
    // widestColumn: the column the list's last text starts at plus its width; the column
    // unit shrinks so that it fits across the page (0: the font's width as it is).
    CListPage(QPainter& painter, PRINT_INFO& info, const QFont& body, const QFont& title, int widestColumn);

    int LineHeight() const { return lineHeight_; }
    int ColumnUnit() const { return unit_; }
    int Top() const { return top_; }
    // The running line's top, in line heights from the top of the page.
    void StartAtLine(int lines) { top_ = lines * lineHeight_; }
    void Advance(int lines = 1) { top_ += lines * lineHeight_; }

    void Title(const QString& text);
    void Text(int column, const QString& text, const QColor& colour = Qt::black);
    // Centred across the page, `lines` line heights below the running line's top, in the
    // body font unless another is given.
    void Centred(int lines, const QString& text, const QFont* font = nullptr);

    // When the next `lines` lines would not all end above the page's bottom six line
    // heights: a line is skipped, the footer drawn, the next page started, and `restart`
    // (headings, running line) runs. False once the printer refuses a page.
    bool KeepTogether(int lines, const std::function<void()>& footer, const std::function<void()>& restart,
                      const std::function<bool()>& newPage);

private:
    QPainter& painter_;
    PRINT_INFO& info_;
    QFont body_;
    QFont title_;
    int lineHeight_ = 1;
    int unit_ = 1;
    int top_ = 0;
    bool hebrew_ = false;
};

// The columns both lists begin with, in average character widths.
inline constexpr int kColumnHebrewDay = 9;
inline constexpr int kColumnHebrewMonth = 13;
inline constexpr int kColumnCivilDate = 28;
inline constexpr int kColumnName = 43;

inline constexpr int kListHebrewYear = 1;
inline constexpr int kListCivilYear = 2;

// The days a list walks: from 1 Tishrei of the date's Hebrew year (calendar 1) or 1 January
// of its civil year (calendar 2) up to the same day of the next year.
struct LIST_SPAN {
    DATE_STRUCT first;
    int days = 0;
    int year = 0; // the Hebrew or civil year listed
};
LIST_SPAN ListSpan(const DATE_STRUCT& date, int calendar);

// A number of the Hebrew calendar (a year, a day) as a list writes it: "%d", or a Hebrew
// numeral in the Hebrew interface; a civil number is always "%d".
QString ListNumber(int number, bool hebrewCalendar);
// "%d/%d/%d" of the civil date: day, month, year.
QString ListCivilDate(int day, int month, int year);
// "Arial" at a point size on a page of this resolution.
QFont ListFont(int points, int dotsPerInchY, bool bold = false);

} // namespace vessant::ui
