#pragma once
// The backup and restore dialogs: a folder field proposing "<documents>/Vessant 3_backup",
// "Browse" for the folder picker, "OK" to copy, "Close". The copies themselves are
// userdata/Backup.h's; these dialogs report what they did.

#include <QDialog>

#include <filesystem>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vessant::ui {

// The folder picker of both dialogs: folders only, no button for a new folder, starting at
// the given folder.
class CFolderDlg {
public:
    static constexpr int kChosen = 1;
    static constexpr int kCancelled = 2;

    CFolderDlg(const QString& start, QWidget* owner) : start_(start), owner_(owner) {}
    // 1 when a folder was chosen (then Folder() holds it), else 2.
    int Run();
    const QString& Folder() const { return folder_; }

private:
    QString start_;
    QString folder_;
    QWidget* owner_;
};

// What both dialogs share: the field with the proposed folder (created when missing),
// "Browse", "OK", "Close" and a line telling the outcome.
class CDataFolderDlg : public QDialog {
public:
    QLineEdit* FolderEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* BrowseButton() const { return browse_; }
    QLabel* Outcome() const { return outcome_; }
    void Browse();

protected:
    CDataFolderDlg(int titleId, int promptId, const std::filesystem::path& dataFolder, QWidget* parent);
    virtual void Ok() = 0;
    std::filesystem::path Field() const;
    void SetOutcome(const QString& text);

    std::filesystem::path dataFolder_;

private:
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* browse_;
    QLabel* outcome_;
};

// Backup of settings and data (dialog 925).
class CBackupDlg : public CDataFolderDlg {
public:
    CBackupDlg(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);

protected:
    void Ok() override;
};

// Restore settings and data (dialog 926). After the files are in the data folder,
// `reload` reads the stores from them again.
class CRestoreDlg : public CDataFolderDlg {
public:
    CRestoreDlg(const std::filesystem::path& dataFolder, std::function<void()> reload, QWidget* parent = nullptr);
    bool Restored() const { return restored_; }

protected:
    void Ok() override;

private:
    std::function<void()> reload_;
    bool restored_ = false;
};

} // namespace vessant::ui
