/*
 * Builds the preferences page that shows the data folder in a read-only field. A button opens the
 * folder in the desktop's file browser, above a word-wrapped warning label.
 */
#include "app/ui/SystemInfoPage.h"

#include "app/ui/UiText.h"
#include "app/ui/UserDataTextIds.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vessant::ui {

CSystemInfo::CSystemInfo(const std::filesystem::path& dataFolder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("systemInformation"));
    setWindowTitle(UiText(kIdSystemInfoTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(UiText(kIdSystemInfoLabel), this));
    // The path is converted through its wide form. The lambda below captures this string by value,
    // so the button opens the folder given at construction.
    const QString folder = QString::fromStdWString(dataFolder.wstring());
    folder_ = new QLineEdit(folder, this);
    folder_->setReadOnly(true);
    layout->addWidget(folder_);
    open_ = new QPushButton(UiText(kIdOpenLocation), this);
    open_->setAutoDefault(false);
    layout->addWidget(open_, 0, Qt::AlignLeading);
    auto* warning = new QLabel(UiText(kIdSystemInfoWarning), this);
    warning->setWordWrap(true);
    layout->addWidget(warning);
    layout->addStretch();
    connect(open_, &QPushButton::clicked, this, [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
}

} // namespace vessant::ui
