// The "System Information" page shows the data folder and opens it in the file browser.

#include "app/ui/SystemInfoPage.h"
#include "app/ui/tests/QtTestApp.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace vessant::ui {
namespace {

// Takes the place of the file browser: QDesktopServices hands it each file URL, and it records
// them for the test to read.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Found by the name "Open" given to setUrlHandler, so it must stay a slot. The moc include at
    // the end of the file is what makes that lookup work.
    void Open(const QUrl& url) { opened << url; }
};

TEST(SystemInfoPage, ShowsTheDataFolderAndOpensIt) {
    testing::TestApplication();
    // The spaces check that the field shows the path as written and that the URL is built from it
    // as a local file.
    const std::filesystem::path folder = "/tmp/some user/.local/share/Vessant 3";
    CSystemInfo page(folder);
    EXPECT_EQ(page.FolderField()->text(), QStringLiteral("/tmp/some user/.local/share/Vessant 3"));
    EXPECT_TRUE(page.FolderField()->isReadOnly());
    EXPECT_EQ(page.OpenButton()->text(), QStringLiteral("Open location"));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    QTest::mouseClick(page.OpenButton(), Qt::LeftButton);
    // The handler is removed straight after the click, so it never points at the catcher once the
    // catcher is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(QStringLiteral("/tmp/some user/.local/share/Vessant 3")));
}

} // namespace
} // namespace vessant::ui

#include "SystemInfoPageTest.moc"
