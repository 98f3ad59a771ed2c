/*
 * Routes every message box and every modal dialog run through two replaceable hooks, each held in
 * a function-local static. ShowMessage and RunModal call the hook when one is set, and otherwise
 * fall back to QMessageBox or QDialog::exec. The Report functions build their text from a string
 * template with the file and the system's error message, then pass it to ShowMessage, so a message
 * hook sees them too. SetMessageHook and SetModalHook install a hook, or restore the default when
 * given an empty function.
 */
#include "app/ui/Messages.h"

#include "app/ui/DataSafetyTextIds.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "calendar/TextTemplate.h"

#include <QDialog>
#include <QMessageBox>

namespace vessant::ui {
namespace {

std::function<void(MessageKind, const QString&, const QString&)>& MessageHook() {
    // A function-local static exists from its first call, whatever the order in which other
    // statics are initialised.
    static std::function<void(MessageKind, const QString&, const QString&)> hook;
    return hook;
}

std::function<int(QDialog&)>& ModalHook() {
    static std::function<int(QDialog&)> hook;
    return hook;
}

} // namespace

void ShowMessage(QWidget* parent, MessageKind kind, const QString& caption, const QString& text) {
    if (MessageHook()) {
        MessageHook()(kind, caption, text);
        return;
    }
    if (kind == MessageKind::Warning)
        QMessageBox::warning(parent, caption, text);
    else
        QMessageBox::information(parent, caption, text);
}

int RunModal(QDialog& dialog) {
    // With a hook set, the dialog is never shown, and the hook's return value is returned as the
    // dialog's result, for example QDialog::Accepted.
    if (ModalHook())
        return ModalHook()(dialog);
    return dialog.exec();
}

void ReportSaveFailure(QWidget* parent, const std::filesystem::path& file, std::error_code error) {
    const std::wstring reason = QString::fromStdString(error.message()).toStdWString();
    const QString text = Q(FormatTemplate(UiText(kIdCannotSave).toStdWString(), {file.wstring(), reason}));
    // Two paragraphs: the failure with its file and reason, then the kIdChangesKept text.
    ShowMessage(parent, MessageKind::Warning, UiText(kIdSavingFailed), text + QStringLiteral("\n\n") + UiText(kIdChangesKept));
}

void ReportReadFailure(QWidget* parent, const std::filesystem::path& file, std::error_code error) {
    const std::wstring reason = QString::fromStdString(error.message()).toStdWString();
    const QString text = Q(FormatTemplate(UiText(kIdCannotRead).toStdWString(), {file.wstring(), reason}));
    // Same shape as ReportSaveFailure, but the second paragraph is kIdLeftUntouched.
    ShowMessage(parent, MessageKind::Warning, UiText(kIdReadingFailed),
                text + QStringLiteral("\n\n") + UiText(kIdLeftUntouched));
}

void ReportExportFailure(QWidget* parent, const std::filesystem::path& file, std::error_code error) {
    const std::wstring reason = QString::fromStdString(error.message()).toStdWString();
    ShowMessage(parent, MessageKind::Warning, UiText(kIdExport),
                Q(FormatTemplate(UiText(kIdCannotExport).toStdWString(), {file.wstring(), reason})));
}

void SetMessageHook(std::function<void(MessageKind, const QString&, const QString&)> hook) {
    MessageHook() = std::move(hook);
}

void SetModalHook(std::function<int(QDialog&)> hook) { ModalHook() = std::move(hook); }

} // namespace vessant::ui
