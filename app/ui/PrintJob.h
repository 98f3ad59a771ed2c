#pragma once
// A print job: the print dialog (or none, for a direct job), the document on the chosen
// printer or PDF file, its pages, and the message when it cannot start. Each kind of
// output is a subclass that draws its pages in PrintPage; the lists start further pages
// themselves through NewPage.

#include <QRect>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace vessant::ui {

// What a job knows of the page while it prints.
struct PRINT_INFO {
    QRect page;              // the printable rectangle, device units
    int dotsPerInchY = 72;
    int currentPage = 1;
    bool continuePrinting = true; // false once a page could not be started
};

enum class PrintOutcome {
    Printed,
    Cancelled,     // the dialog was cancelled: nothing printed, nothing said
    CouldNotStart, // "Could not start print job." was shown
    Aborted,       // a page could not be started
};

class CPrinterJob {
public:
    CPrinterJob() = default;
    virtual ~CPrinterJob() = default;
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    // The whole job on `printer`: the dialog unless direct, then Render. The failure to
    // start is told in a message box (to stderr instead when parent is null and direct).
    PrintOutcome Print(QPrinter& printer, QWidget* parent, bool direct);
    // The document without a dialog (print preview, tests, the command line).
    PrintOutcome Render(QPrinter& printer);

    static QString DocumentName();

protected:
    virtual void BeginPrinting(QPainter&, PRINT_INFO&) {}
    virtual void PrintPage(QPainter& painter, PRINT_INFO& info) = 0;
    virtual void EndPrinting(QPainter&, PRINT_INFO&) {}
    // True to go on: always when direct, else when the user confirms the print dialog.
    virtual bool PreparePrinting(QPrinter& printer, QWidget* parent, bool direct);

    // Ends the current page and starts the next; false (and continuePrinting false) when
    // the printer refuses.
    bool NewPage(PRINT_INFO& info);

private:
    QPrinter* printer_ = nullptr;
};

} // namespace vessant::ui
