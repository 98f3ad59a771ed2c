#pragma once
// The events list: the user's events of a Hebrew or civil year, day by day, each with the
// day's dates, portion and first holiday, its title with its years and kind, and its
// description.

#include "app/settings/Options.h"
#include "app/ui/PrintJob.h"
#include "dayview/DayInputs.h"

namespace vessant::ui {

class CPrintEvents : public CPrinterJob {
public:
    // calendar 1 Hebrew year, 2 civil year: the year of `date`.
    CPrintEvents(const OPTIONS_STRUCT& options, const DAY_INPUTS& inputs, const DATE_STRUCT& date, int calendar);

protected:
    void PrintPage(QPainter& painter, PRINT_INFO& info) override;

private:
    const OPTIONS_STRUCT& options_;
    DAY_INPUTS inputs_;
    DATE_STRUCT date_;
    int calendar_;
};

} // namespace vessant::ui
