/*
 * Runs a CPrinterJob. Print shows the print dialog unless the job is direct, then calls Render.
 * Render opens a painter on the printer, fills PRINT_INFO, and calls the subclass hooks in the
 * order BeginPrinting, PrintPage, EndPrinting. The printer pointer is kept only while PrintPage
 * runs, so NewPage works only during it.
 */
#include "app/ui/PrintJob.h"

#include "app/ui/Messages.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>


namespace vessant::ui {

QString CPrinterJob::DocumentName() { return UiText(kIdPrintDocumentName); }

bool CPrinterJob::PreparePrinting(QPrinter& printer, QWidget* parent, bool direct) {
    if (direct)
        return true;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // Page range, selection and current page are switched off, so the whole document is printed;
    // printing to a file stays on.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return RunModal(dialog) == QDialog::Accepted;
}

PrintOutcome CPrinterJob::Print(QPrinter& printer, QWidget* parent, bool direct) {
    if (!PreparePrinting(printer, parent, direct))
        return PrintOutcome::Cancelled;
    const PrintOutcome outcome = Render(printer);
    if (outcome == PrintOutcome::CouldNotStart) {
        // A direct job without a parent shows no message box.
        if (parent || !direct)
            ShowMessage(parent, MessageKind::Warning, UiText(kIdProgramTitle), UiText(kIdCouldNotStartPrintJob));
    }
    return outcome;
}

PrintOutcome CPrinterJob::Render(QPrinter& printer) {
    printer.setDocName(DocumentName());
    QPainter painter;
    PRINT_INFO info;
    if (!painter.begin(&printer)) {
        // EndPrinting is still called here, although BeginPrinting was not.
        EndPrinting(painter, info);
        return PrintOutcome::CouldNotStart;
    }
    // The page rectangle starts at 0,0 and has the size of the printable area in device pixels;
    // the pages draw in this space.
    info.page = QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    info.dotsPerInchY = printer.logicalDpiY();
    printer_ = &printer;
    BeginPrinting(painter, info);
    PrintPage(painter, info);
    printer_ = nullptr;
    EndPrinting(painter, info);
    if (!info.continuePrinting) {
        // An aborted job is cancelled on the printer before the painter ends.
        printer.abort();
        painter.end();
        return PrintOutcome::Aborted;
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Aborted;
}

bool CPrinterJob::NewPage(PRINT_INFO& info) {
    // Once continuePrinting is false it stays false. A call outside Render, where printer_ is
    // null, fails the same way.
    if (!printer_ || !info.continuePrinting || !printer_->newPage()) {
        info.continuePrinting = false;
        return false;
    }
    ++info.currentPage;
    return true;
}

} // namespace vessant::ui
