// The calendar file for phones and web calendars: the window's dialog and file choice in
// front of the iCalendar export of the day model.

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/IcsExportDlg.h"
#include "app/ui/IcsTextIds.h"
#include "app/ui/Messages.h"
#include "app/ui/MonthScreen.h"
#include "app/ui/UiText.h"
#include "calendar/TextTemplate.h"
#include "dayview/IcsClock.h"
#include "platform/Folders.h"
#include "userdata/Reminders.h"

#include <QDate>
#include <QFileDialog>
#include <QStatusBar>

namespace vessant::ui {

// Asks for the day range and kinds first, then for the file; cancelling either step returns
// without writing anything.
void CMainFrame::ExportCalendar() {
    const DATE_STRUCT& today = view_->Table().Today();
    // The choice dialog starts at today's civil date, taken from the month's table.
    CIcsExportDlg choices(QDate(today.civYear, today.civMonth, today.civDay), this);
    if (RunModal(choices) != QDialog::Accepted)
        return;

    // The location the view shows now, not the default one, names the file and goes into the
    // export.
    const LOC_STRUCT location = view_->Location();
    QFileDialog dialog(this, UiText(kIdIcsDialogTitle));
    dialog.setObjectName(QStringLiteral("icsFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(UiText(kIdIcsFilter));
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The file dialog starts in the Documents folder and offers the city's name plus .ics as the
    // file name.
    dialog.setDirectory(QString::fromStdWString(platform::DocumentsFolder().wstring()));
    dialog.selectFile(Q(location.city) + QStringLiteral(".ics"));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::filesystem::path file(dialog.selectedFiles().value(0).toStdWString());

    // Gathers a copy of every reminder in the table, with no filter on deleted ones;
    // request.inputs keeps only a pointer to this vector, so the vector must live until
    // WriteIcsCalendar returns.
    std::vector<_reminder> reminders;
    for (const auto& [id, reminder] : ProgramReminders().Table())
        reminders.push_back(reminder);
    ICS_REQUEST request;
    request.inputs = view_->Table().DayInputs();
    request.inputs.location = location;
    request.inputs.reminders = &reminders;
    request.transition = options_.gregorianTransition;
    request.firstDay = choices.FirstDay();
    request.lastDay = choices.LastDay();
    request.kinds = choices.Kinds();
    request.stamp = IcsNow();
    int entries = 0;
    // On an error, the file and the system's reason are shown and the function returns; on
    // success, the number of entries written goes to the status bar.
    if (const std::error_code error = WriteIcsCalendar(file, request, &entries)) {
        const std::wstring reason = QString::fromStdString(error.message()).toStdWString();
        ShowMessage(this, MessageKind::Warning, UiText(kIdIcsDialogTitle),
                    Q(FormatTemplate(UiText(kIdIcsCannotWrite).toStdWString(), {file.wstring(), reason})));
        return;
    }
    statusBar()->showMessage(Q(FormatTemplate(UiText(kIdIcsWritten).toStdWString(), {entries, file.wstring()})));
}

} // namespace vessant::ui
