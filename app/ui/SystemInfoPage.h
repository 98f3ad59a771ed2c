#pragma once
// "System Information", a page of the preferences: the folder of the settings and data
// files, a button that opens it in the file browser, and a warning not to edit them.

#include <QWidget>

#include <filesystem>

class QLineEdit;
class QPushButton;

namespace vessant::ui {

class CSystemInfo : public QWidget {
public:
    explicit CSystemInfo(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);

    QLineEdit* FolderField() const { return folder_; }
    QPushButton* OpenButton() const { return open_; }

private:
    QLineEdit* folder_;
    QPushButton* open_;
};

} // namespace vessant::ui
