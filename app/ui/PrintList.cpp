/*
 * Gives the lists a line-based page. CListPage draws titles, column text and centred lines at its
 * current top, with columns measured in the body font's average character width and lines in its
 * height. In a Hebrew interface, columns are counted from the right edge. The free functions
 * compute a year's span of days, the number and date texts of the lists, and fonts sized for the
 * printer's resolution.
 */
#include "app/ui/PrintList.h"

#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "app/ui/UiText.h"
#include "text/Language.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vessant::ui {

CListPage::CListPage(QPainter& painter, PRINT_INFO& info, const QFont& body, const QFont& title, int widestColumn)
    : painter_(painter), info_(info), body_(body), title_(title), hebrew_(IsHebrewInterface()) {
    const QFontMetrics metrics(body_, painter_.device());
    lineHeight_ = std::max(1, metrics.height());
    // For example, with widestColumn 100 on a page 4800 pixels wide, the unit is at most 48, even
    // when the font's average width is larger.
    unit_ = std::max(1, metrics.averageCharWidth());
    if (widestColumn > 0)
        unit_ = std::max(1, std::min(unit_, info_.page.width() / widestColumn));
}

void CListPage::Title(const QString& text) {
    painter_.setFont(title_);
    painter_.setPen(Qt::black);
    painter_.drawText(QRect(0, 0, info_.page.width(), QFontMetrics(title_, painter_.device()).height()),
                      Qt::AlignHCenter | Qt::AlignTop, text);
}

void CListPage::Text(int column, const QString& text, const QColor& colour) {
    if (text.isEmpty())
        return;
    painter_.setFont(body_);
    painter_.setPen(colour);
    const int x = column * unit_;
    const int width = info_.page.width();
    // The text is right-aligned in a box that ends x pixels from the right edge, which mirrors the
    // left-to-right column positions.
    if (hebrew_)
        painter_.drawText(QRect(0, top_, width - x, lineHeight_), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    else
        painter_.drawText(QRect(x, top_, std::max(0, width - x), lineHeight_), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void CListPage::Centred(int lines, const QString& text, const QFont* font) {
    painter_.setFont(font ? *font : body_);
    painter_.setPen(Qt::black);
    const int height = QFontMetrics(painter_.font(), painter_.device()).height();
    // The text is drawn `lines` body lines below the current top, in the height of the chosen
    // font; top_ itself does not move.
    painter_.drawText(QRect(0, top_ + lines * lineHeight_, info_.page.width(), height), Qt::AlignHCenter | Qt::AlignTop,
                      text);
}

bool CListPage::KeepTogether(int lines, const std::function<void()>& footer, const std::function<void()>& restart,
                             const std::function<bool()>& newPage) {
    // The last six body lines of the page are never used for a block. For example, lineHeight 50
    // and page height 3000 give a limit of 2700. A 4-line block at top 2500 puts its last line at
    // 2650 and fits; at top 2600 it would reach 2750, so it goes to the next page.
    const int limit = info_.page.height() - 6 * lineHeight_;
    if (top_ + (lines - 1) * lineHeight_ < limit)
        return true;
    // The footer is drawn below the next line, then the page is ended; restart runs only when a
    // new page has started.
    Advance();
    footer();
    if (!newPage())
        return false;
    restart();
    return true;
}

LIST_SPAN ListSpan(const DATE_STRUCT& date, int calendar) {
    LIST_SPAN span;
    span.first = date;
    DATE_STRUCT next = date;
    if (calendar == kListHebrewYear) {
        span.year = date.hebYear;
        SetHebrewDate(span.first, date.hebYear, 1, 1);
        SetHebrewDate(next, date.hebYear + 1, 1, 1);
    } else {
        span.year = CivilDateForDisplay(date).year;
        SetCivilMonthStart(span.first, span.year, 1);
        SetCivilMonthStart(next, span.year + 1, 1);
    }
    // The span runs from the year's first day up to, but not including, the next year's first day,
    // so days is the year's length in days.
    span.days = next.dayNumber - span.first.dayNumber;
    return span;
}

QString ListNumber(int number, bool hebrewCalendar) {
    // Hebrew numerals are used only for a Hebrew-calendar number in a Hebrew interface; otherwise
    // the number is in plain digits.
    return hebrewCalendar && IsHebrewInterface() ? Q(HebrewNumeral(number)) : QString::number(number);
}

QString ListCivilDate(int day, int month, int year) {
    return QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
}

QFont ListFont(int points, int dotsPerInchY, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // Points become device pixels, with a minimum of 1; for example, 9 points at 600 dots per inch
    // give 9*600/72 = 75 pixels.
    font.setPixelSize(std::max(1, points * dotsPerInchY / 72));
    font.setBold(bold);
    return font;
}

} // namespace vessant::ui
