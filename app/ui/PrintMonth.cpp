/*
 * Prints a month as one calendar page. PrintPage sizes the print variant of the month table to the
 * printable rectangle and builds its fonts, then hands it the options, location, date and mode,
 * refreshes its contents and draws it.
 */
#include "app/ui/PrintMonth.h"

#include <QPainter>

namespace vessant::ui {

CPrintMonth::CPrintMonth(const OPTIONS_STRUCT& options, const LOC_STRUCT& location, const DATE_STRUCT& date, int mode)
    : options_(options), location_(location), date_(date), mode_(mode) {}

void CPrintMonth::PrintPage(QPainter& painter, PRINT_INFO& info) {
    const int w = info.page.width();
    const int h = info.page.height();
    table_.SetWeeklyZmanim(options_.printWeeklyZmanim != 0);
    table_.SetCellWidth(w - 100);
    table_.SetCellHeight(h / 7);
    table_.SetTitleHeight((h / 7) / 2);
    // Integer division runs first: for a page 700 high, cells are 100, the title 50 and the grid
    // top 100 / 7 * 5 = 70.
    table_.SetGridTop((h / 7) / 7 * 5);
    table_.SetBottomMargin(0);
    table_.LayoutCells();
    table_.BuildFonts(info.dotsPerInchY);

    table_.SetOptions(&options_);
    table_.SetLocation(location_);
    table_.SetSelectedDate(date_);
    table_.SetMode(mode_);
    table_.RefreshPage();
    table_.Draw(painter, w);
}

} // namespace vessant::ui
