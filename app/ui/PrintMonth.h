#pragma once
// The month as a calendar page: one page, the month table's print variant laid out on the
// printable rectangle.

#include "app/ui/MonthPrint.h"
#include "app/ui/PrintJob.h"

namespace vessant::ui {

class CPrintMonth : public CPrinterJob {
public:
    // mode 1 Hebrew month, 2 civil month; the month of `date` at `location`.
    CPrintMonth(const OPTIONS_STRUCT& options, const LOC_STRUCT& location, const DATE_STRUCT& date, int mode);

    // The table as last laid out (tests read its cells).
    const CMonthPrint& Table() const { return table_; }

protected:
    void PrintPage(QPainter& painter, PRINT_INFO& info) override;

private:
    const OPTIONS_STRUCT& options_;
    CMonthPrint table_;
    LOC_STRUCT location_;
    DATE_STRUCT date_;
    int mode_;
};

} // namespace vessant::ui
