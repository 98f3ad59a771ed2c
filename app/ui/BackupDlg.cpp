/*
 * Holds the work behind the backup and restore dialogs: a shared base builds the folder field, the
 * Browse and OK buttons and an outcome label, and each dialog's Ok() turns what the field holds
 * into a copy and reports its result. Browse goes through CFolderDlg, which runs a Qt folder
 * picker and hands back the chosen path. Ok() reads the field through Field(), calls the copy
 * routines and writes the outcome both into the dialog and into a warning box on failure.
 * FailureText turns a failed copy into the file, its reason and the files copied before it.
 */
#include "app/ui/BackupDlg.h"

#include "app/ui/BackupTextIds.h"
#include "app/ui/Messages.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "text/ResourceIds.h"
#include "text/TextTable.h"
#include "userdata/Backup.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

QString PathText(const std::filesystem::path& path) { return QString::fromStdWString(path.wstring()); }

QString NamesText(const std::vector<std::filesystem::path>& names) {
    QStringList list;
    for (const std::filesystem::path& name : names)
        list << PathText(name);
    return list.join(QStringLiteral(", "));
}

// The failure of a copy: the file and the reason, then what was copied before it.
QString FailureText(const COPY_REPORT& report, const std::filesystem::path& to, const std::filesystem::path& dataFolder) {
    const FILE_FAILURE& failure = *report.failure;
    std::error_code ignored;
    QString text = failure.error == std::errc::file_exists && std::filesystem::equivalent(failure.file, dataFolder, ignored)
                       ? UiFormat(kIdIsDataFolder, {PathText(failure.file)})
                       : UiFormat(kIdCannotCopy, {PathText(failure.file), QString::fromStdString(failure.error.message())});
    text += QLatin1Char('\n');
    text += report.copied.empty() ? UiText(kIdNothingCopied) : UiFormat(kIdFilesCopied, {PathText(to), NamesText(report.copied)});
    return text;
}

} // namespace

int CFolderDlg::Run() {
    QFileDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("folderPicker"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // An empty start falls back to the process's current folder.
    dialog.setDirectory(start_.isEmpty() ? QDir::currentPath() : start_);
    // Folders are chosen here, not made.
    if (auto* newFolder = dialog.findChild<QWidget*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    // Returns kChosen (1) only with a non-empty selection; closing, cancelling or an empty path
    // all give kCancelled (2), and folder_ is then not meant to be read.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return kCancelled;
    folder_ = dialog.selectedFiles().constFirst();
    return folder_.isEmpty() ? kCancelled : kChosen;
}

CDataFolderDlg::CDataFolderDlg(int titleId, int promptId, const std::filesystem::path& dataFolder, QWidget* parent)
    : QDialog(parent), dataFolder_(dataFolder) {
    setWindowTitle(UiText(titleId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(UiText(promptId), this));
    auto* row = new QHBoxLayout;
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("folderEdit"));
    edit_->setMinimumWidth(420);
    browse_ = new QPushButton(UiText(kIdBrowse), this);
    browse_->setObjectName(QStringLiteral("browse"));
    // OK and Browse are not auto-default and Close is the default, so Enter in the field closes
    // the dialog instead of starting a copy.
    browse_->setAutoDefault(false);
    row->addWidget(edit_);
    row->addWidget(browse_);
    layout->addLayout(row);
    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("outcome"));
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    outcome_->hide();
    layout->addWidget(outcome_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(UiText(kIdFolderDlgOk), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setAutoDefault(false);
    auto* close = new QPushButton(UiText(kIdClose), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The proposed folder exists from the moment the dialog opens; a folder that cannot be
    // made still stands in the field, and the copy then says why it fails.
    const std::filesystem::path proposed =
        ProposedBackupFolder(platform::DocumentsFolder(), TextOfResource(kIdApplicationTitle));
    std::error_code ignored;
    // Failure to create the folder is ignored on purpose; the path is shown anyway and the copy
    // later reports why it cannot be written.
    std::filesystem::create_directories(proposed, ignored);
    edit_->setText(PathText(proposed));

    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CDataFolderDlg::Browse() {
    CFolderDlg picker(edit_->text(), this);
    if (picker.Run() == CFolderDlg::kChosen)
        edit_->setText(QDir::toNativeSeparators(picker.Folder()));
}

// Surrounding spaces typed into the field are trimmed before the text becomes a path.
std::filesystem::path CDataFolderDlg::Field() const { return std::filesystem::path(edit_->text().trimmed().toStdWString()); }

void CDataFolderDlg::SetOutcome(const QString& text) {
    outcome_->setText(text);
    outcome_->show();
}

CBackupDlg::CBackupDlg(const std::filesystem::path& dataFolder, QWidget* parent)
    : CDataFolderDlg(kIdBackupTitle, kIdBackupPrompt, dataFolder, parent) {
    setObjectName(QStringLiteral("backupDialog"));
}

void CBackupDlg::Ok() {
    const std::filesystem::path destination = Field();
    const COPY_REPORT report = BackupData(dataFolder_, destination);
    // On failure the same text goes both into the dialog's outcome line, where it stays and can be
    // selected, and into a warning box.
    if (!report.Ok()) {
        const QString text = FailureText(report, destination, dataFolder_);
        SetOutcome(text);
        ShowMessage(this, MessageKind::Warning, UiText(kIdBackupFailed), text);
        return;
    }
    SetOutcome(UiFormat(kIdFilesCopied, {PathText(destination), NamesText(report.copied)}));
    // After a successful backup OK is disabled, so the same copy cannot be started twice from this
    // dialog.
    OkButton()->setEnabled(false);
}

CRestoreDlg::CRestoreDlg(const std::filesystem::path& dataFolder, std::function<void()> reload, QWidget* parent)
    : CDataFolderDlg(kIdRestoreTitle, kIdRestorePrompt, dataFolder, parent), reload_(std::move(reload)) {
    setObjectName(QStringLiteral("restoreDialog"));
}

void CRestoreDlg::Ok() {
    const std::filesystem::path source = Field();
    std::error_code listError;
    // An empty list means either the folder could not be read (listError is set, and its message
    // is shown) or it holds no .ini files; in both cases nothing is touched.
    if (IniFilesIn(source, listError).empty()) {
        const QString text = listError ? UiFormat(kIdCannotCopy, {PathText(source), QString::fromStdString(listError.message())})
                                       : UiFormat(kIdNoIniFiles, {PathText(source)});
        SetOutcome(text);
        ShowMessage(this, MessageKind::Warning, UiText(kIdRestoreFailed), text);
        return;
    }
    if (!HoldsProgramFiles(source)) {
        QMessageBox question(QMessageBox::Question, UiText(kIdRestoreTitleQuestion),
                             UiFormat(kIdRestoreForeignFolder, {PathText(source)}), QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("restoreQuestion"));
        // No is the default, so a stray Enter does not restore from a folder that holds none of
        // the program's files.
        question.setDefaultButton(QMessageBox::No);
        if (RunModal(question) != QMessageBox::Yes)
            return;
    }

    const platform::LOCAL_TIME now = platform::Now();
    const RESTORE_REPORT report =
        RestoreData(source, dataFolder_, RestoreStamp(now.year, now.month, now.day, now.hour, now.minute, now.second));
    // Stores are reloaded as soon as anything in the data folder changed, before the failures
    // below are looked at, so a partial restore is still read back in.
    if (report.Changed()) {
        restored_ = true;
        if (reload_)
            reload_();
    }
    if (!report.kept.Ok()) {
        const QString text = FailureText(report.kept, report.keptFolder, dataFolder_) + QLatin1Char('\n') + UiText(kIdCannotKeep);
        SetOutcome(text);
        ShowMessage(this, MessageKind::Warning, UiText(kIdRestoreFailed), text);
        return;
    }
    QString text = UiFormat(kIdRestoreKeptIn, {PathText(report.keptFolder)});
    // A failed restore puts the copy failure first, then the rollback note when the folder was put
    // back, then where the earlier files are kept.
    if (!report.restored.Ok()) {
        text = FailureText(report.restored, dataFolder_, dataFolder_) + QLatin1Char('\n') +
               (report.rolledBack ? UiText(kIdRestoreRolledBack) : QString()) + QLatin1Char('\n') + text;
        SetOutcome(text);
        ShowMessage(this, MessageKind::Warning, UiText(kIdRestoreFailed), text);
        return;
    }
    SetOutcome(text);
    // OK is disabled only after a full success; after any failure it stays enabled for another
    // try.
    OkButton()->setEnabled(false);
}

} // namespace vessant::ui
