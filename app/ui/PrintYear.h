#pragma once
// The year list: one line for every Shabbat and every holiday of a Hebrew or civil year,
// with candle lighting, the end of Shabbat and the day's zmanim, page after page.

#include "app/settings/Options.h"
#include "app/ui/PrintJob.h"
#include "dayview/DayInputs.h"

namespace vessant::ui {

class CListPage;
struct LIST_SPAN;

class CPrintYear : public CPrinterJob {
public:
    // calendar 1 Hebrew year, 2 civil year: the year of `date`.
    CPrintYear(const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs, const DATE_STRUCT& date, int calendar);

protected:
    void PrintPage(QPainter& painter, PRINT_INFO& info) override;

private:
    void Headings(CListPage& page) const;
    void Footer(CListPage& page) const;

    const OPTIONS_STRUCT& options_;
    DAY_INPUTS inputs_;
    DATE_STRUCT date_;
    int calendar_;
};

} // namespace vessant::ui
