// The calendar file from the window: the File menu's entry beside the year export, the
// dialog's range and kinds, the file written with what was chosen, and a failed write
// told to the user.

#include "app/ui/IcsExportDlg.h"
#include "app/ui/IcsTextIds.h"
#include "app/ui/MainFrame.h"
#include "app/ui/tests/WindowFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace vessant::ui::testing {
namespace {

// The fixture adds nothing of its own; Start, modals_, messages_, modalAnswer_ and dir_ all come
// from WindowFixture.
class IcsExportDialogTest : public WindowFixture {};

TEST_F(IcsExportDialogTest, TheFileMenuOffersItBesideTheYearExport) {
    CMainFrame* frame = Start();
    const QList<QAction*> entries = frame->menuBar()->actions().value(0)->menu()->actions();
    const qsizetype at = entries.indexOf(frame->Action(kCmdExport));
    ASSERT_GE(at, 0);
    // Guards entries[at + 1] below, which would be out of range if the year export were the menu's
    // last entry.
    ASSERT_LT(at + 1, entries.size());
    EXPECT_EQ(entries[at + 1], frame->Action(kCmdIcsExport));
    EXPECT_EQ(frame->Action(kCmdIcsExport)->text(), QStringLiteral("Export calendar (iCalendar)..."));
}

TEST_F(IcsExportDialogTest, TheRangeAndTheKindsDecideWhetherItCanExport) {
    Start();
    CIcsExportDlg dialog(QDate(2024, 4, 15));
    // The range ends one day short of a year after the given day: From 15 April 2024 gives To 14
    // April 2025.
    EXPECT_EQ(dialog.ToEdit()->date(), QDate(2025, 4, 14));
    EXPECT_EQ(dialog.Kinds(), unsigned(kIcsDefault));
    EXPECT_TRUE(dialog.ExportButton()->isEnabled());
    dialog.ToEdit()->setDate(QDate(2024, 4, 14));
    EXPECT_FALSE(dialog.ExportButton()->isEnabled()) << "the range ends before it begins";
    dialog.ToEdit()->setDate(QDate(2024, 4, 15));
    EXPECT_TRUE(dialog.ExportButton()->isEnabled()) << "one day";
    // With every kind row unchecked, Kinds drops to zero and export is refused whatever the dates.
    for (const ICS_KIND_ROW& row : kIcsKindRows)
        dialog.KindBox(row.kind)->setChecked(false);
    EXPECT_FALSE(dialog.ExportButton()->isEnabled()) << "nothing to include";
    dialog.KindBox(kIcsTanachYomi)->setChecked(true);
    EXPECT_TRUE(dialog.ExportButton()->isEnabled());
    // Only Tanach yomi is checked, so Kinds equals that single flag and no default kind is left.
    EXPECT_EQ(dialog.Kinds(), unsigned(kIcsTanachYomi));
    EXPECT_EQ(dialog.FirstDay(), 2460416);
}

TEST_F(IcsExportDialogTest, WritesTheChosenDaysAndKindsAndReportsAFailure) {
    CMainFrame* frame = Start();
    modals_.clear(); // "New features!" of a first start
    // The answer below captures target by reference, so reassigning it before the second export
    // sends that export to the new path.
    QString target = dir_.filePath(QStringLiteral("calendar.ics"));
    QString proposed;
    // One answer serves both modals: the choices dialog is recognized by its type, and any other
    // dialog is taken to be the file dialog.
    modalAnswer_ = [&](QDialog& dialog) {
        if (auto* choices = dynamic_cast<CIcsExportDlg*>(&dialog)) {
            choices->ToEdit()->setDate(QDate(2024, 5, 31));
            choices->KindBox(kIcsOtherDays)->setChecked(false);
            choices->KindBox(kIcsDafYomi)->setChecked(true);
            return int(QDialog::Accepted);
        }
        auto& files = static_cast<QFileDialog&>(dialog);
        // The proposed name is read before selectFile replaces the selection with target.
        proposed = files.selectedFiles().value(0);
        files.selectFile(target);
        return int(QDialog::Accepted);
    };
    frame->RunCommand(kCmdIcsExport);
    EXPECT_EQ(modals_, (std::vector<QString>{QStringLiteral("icsExportDialog"), QStringLiteral("icsFileDialog")}));
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("Jerusalem.ics"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
    // One daf per day: 15 to 30 April is 16 days, plus the 31 days of May, gives 47.
    EXPECT_EQ(bytes.count("SUMMARY:Daf yomi: "), 47) << "15 April to 31 May";
    EXPECT_TRUE(bytes.contains("DTSTART;VALUE=DATE:20240415\r\n"));
    EXPECT_FALSE(bytes.contains("DTSTART;VALUE=DATE:20240601\r\n"));
    EXPECT_TRUE(bytes.contains("SUMMARY:Pesach\r\n"));         // 23 April, Jerusalem
    EXPECT_FALSE(bytes.contains("SUMMARY:Lag B'Omer\r\n"));    // one of the other days
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(frame->statusBar()->currentMessage().contains(QStringLiteral("calendar.ics")));

    modals_.clear();
    // The file dialog now picks a path whose folder does not exist, so the write fails and a
    // message is expected.
    target = dir_.filePath(QStringLiteral("missing/calendar.ics"));
    frame->RunCommand(kCmdIcsExport);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].indexOf(QStringLiteral("missing/calendar.ics")), -1) << messages_[0].toStdString();
    // The failed export must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("missing"))));

    // Cancelled at the choices, no file dialog follows.
    modals_.clear();
    // Rejecting every modal, so only the choices dialog should be recorded.
    modalAnswer_ = [](QDialog&) { return int(QDialog::Rejected); };
    frame->RunCommand(kCmdIcsExport);
    EXPECT_EQ(modals_, (std::vector<QString>{QStringLiteral("icsExportDialog")}));
}

} // namespace
} // namespace vessant::ui::testing
