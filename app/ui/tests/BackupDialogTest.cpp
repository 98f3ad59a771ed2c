// Backup and restore through their dialogs in the running window: the proposed folder,
// the copy and what it tells, the kept files, the reload of every store and the settings
// applied to the window afterwards.

#include "app/ui/BackupDlg.h"
#include "app/ui/tests/WindowFixture.h"

#include "locations/LocationList.h"
#include "testsupport/TestFiles.h"
#include "userdata/EventList.h"
#include "userdata/Reminders.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace vessant::ui {
namespace {

namespace fs = std::filesystem;
using testing::WindowFixture;

class BackupDialogTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(documents_.isValid());
        ::setenv("XDG_DOCUMENTS_DIR", documents_.path().toUtf8().constData(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_DOCUMENTS_DIR");
        WindowFixture::TearDown();
    }
    fs::path Documents() const { return fs::path(documents_.path().toStdString()); }
    fs::path Proposed() const { return Documents() / "Vessant 3_backup"; }

    // Runs a command whose dialog (a CDataFolderDlg) is filled with `folder` and given
    // "OK"; the dialog is kept for a look at what it told.
    void RunDialogCommand(int command, const fs::path& folder) {
        modalAnswer_ = [this, folder](QDialog& dialog) {
            if (auto* data = dynamic_cast<CDataFolderDlg*>(&dialog)) {
                data->FolderEdit()->setText(QString::fromStdString(folder.string()));
                QTest::mouseClick(data->OkButton(), Qt::LeftButton);
                outcome_ = data->Outcome()->text();
                okEnabled_ = data->OkButton()->isEnabled();
            }
            return int(QDialog::Rejected);
        };
        app_->Frame()->RunCommand(command);
        modalAnswer_ = {};
    }

    QTemporaryDir documents_;
    QString outcome_;
    bool okEnabled_ = true;
};

TEST_F(BackupDialogTest, OpeningProposesAndMakesTheBackupFolder) {
    Start();
    ASSERT_FALSE(fs::exists(Proposed()));
    CBackupDlg backup(Folder());
    EXPECT_TRUE(fs::is_directory(Proposed()));
    EXPECT_EQ(backup.FolderEdit()->text().toStdString(), Proposed().string());
    EXPECT_EQ(backup.windowTitle(), QStringLiteral("Backup of settings and data"));
    CRestoreDlg restore(Folder(), {});
    EXPECT_EQ(restore.FolderEdit()->text().toStdString(), Proposed().string());
    EXPECT_EQ(restore.windowTitle(), QStringLiteral("Restore settings and data"));
    EXPECT_TRUE(restore.findChild<QPushButton*>(QStringLiteral("close"))->isDefault());
    // VESSANT_SHOTS=folder keeps pictures of both dialogs for a look.
    if (const char* shots = std::getenv("VESSANT_SHOTS")) {
        backup.grab().save(QString::fromUtf8(shots) + QStringLiteral("/backup-dialog.png"));
        restore.grab().save(QString::fromUtf8(shots) + QStringLiteral("/restore-dialog.png"));
    }
}

TEST_F(BackupDialogTest, BackupThenRestoreBringsBackTheDataAndTheWindowsSettings) {
    CMainFrame* frame = Start();
    ASSERT_FALSE(AddUserEvent(L"Grandfather", L"yahrzeit", Civil(1980, 3, 1).dayNumber, kEventCalendarHebrew,
                              kEventYahrzeitAshkenazi));
    OptionsStore().options().view = kModeCivil;
    ASSERT_FALSE(OptionsStore().SaveAll());
    ASSERT_FALSE(SaveReminders()); // the backup holds a reminders.ini without reminders

    RunDialogCommand(kCmdBackup, Proposed());
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(okEnabled_);
    EXPECT_TRUE(outcome_.contains(QStringLiteral("events.ini"))) << outcome_.toStdString();
    const std::string backedUpEvents = testsupport::ReadBytes(Proposed() / "events.ini");
    const std::string backedUpOptions = testsupport::ReadBytes(Proposed() / "options.ini");
    ASSERT_FALSE(backedUpEvents.empty());

    // After the backup: another event, a reminder, another view and a quick location change.
    ASSERT_FALSE(AddUserEvent(L"Added later", L"", Civil(2001, 5, 5).dayNumber, kEventCalendarCivil, kEventOneTime));
    _reminder reminder;
    reminder.msg = L"after the backup";
    reminder.timeKind = kReminderTimeClock;
    reminder.hour = 9;
    reminder.recurrence = kReminderDaily;
    const int id = AddReminder(reminder);
    ASSERT_TRUE(Alarms().DueTime(id).has_value());
    OptionsStore().options().view = kModeHebrew;
    ASSERT_FALSE(OptionsStore().SaveAll());
    frame->SetCurrentLocation(1);
    ASSERT_EQ(View()->Location().city, L"Pittsburgh");
    View()->SetMode(kModeHebrew);
    const std::string replacedEvents = testsupport::ReadBytes(Folder() / "events.ini");

    RunDialogCommand(kCmdRestore, Proposed());

    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(okEnabled_);
    EXPECT_EQ(testsupport::ReadBytes(Folder() / "events.ini"), backedUpEvents);
    EXPECT_EQ(testsupport::ReadBytes(Folder() / "options.ini"), backedUpOptions);
    // The replaced files are kept, and the dialog says where.
    ASSERT_TRUE(outcome_.contains(QStringLiteral("Before restore 2024-04-15 120000"))) << outcome_.toStdString();
    EXPECT_EQ(testsupport::ReadBytes(Folder() / "Before restore 2024-04-15 120000" / "events.ini"), replacedEvents);
    // The stores are those of the files, nothing kept from before the restore.
    ASSERT_EQ(UserEvents().Count(), 1);
    EXPECT_EQ(UserEvents().At(0).title, L"Grandfather");
    EXPECT_EQ(ProgramLocations().locations.size(), 2u);
    EXPECT_EQ(ProgramReminders().Find(id), nullptr);
    EXPECT_FALSE(Alarms().DueTime(id).has_value());
    // The window follows the restored settings: the default location, the civil month.
    EXPECT_EQ(View()->Location().city, L"Jerusalem");
    EXPECT_EQ(View()->Mode(), kModeCivil);
    EXPECT_EQ(frame->Pane(106)->text(), QStringLiteral("Jerusalem, Israel"));
}

TEST_F(BackupDialogTest, RestoreFromAStrangeFolderAsksFirstAndCloseStillReapplies) {
    CMainFrame* frame = Start();
    const fs::path strange = Documents() / "strange";
    fs::create_directories(strange);
    testsupport::WriteBytes(strange / "desktop.ini", "[.ShellClassInfo]");
    const std::string options = testsupport::ReadBytes(Folder() / "options.ini");
    frame->SetCurrentLocation(1);

    // Answered "No": nothing is copied.
    std::vector<QString> asked;
    modalAnswer_ = [&](QDialog& dialog) {
        if (auto* data = dynamic_cast<CRestoreDlg*>(&dialog)) {
            data->FolderEdit()->setText(QString::fromStdString(strange.string()));
            QTest::mouseClick(data->OkButton(), Qt::LeftButton);
            EXPECT_TRUE(data->OkButton()->isEnabled());
            EXPECT_FALSE(data->Restored());
        } else {
            asked.push_back(static_cast<QMessageBox&>(dialog).text());
            return int(QMessageBox::No);
        }
        return int(QDialog::Rejected);
    };
    frame->RunCommand(kCmdRestore);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("options.ini, events.ini, shitot.ini and reminders.ini")));
    EXPECT_FALSE(fs::exists(Folder() / "desktop.ini"));
    EXPECT_EQ(testsupport::ReadBytes(Folder() / "options.ini"), options);
    // Closing without a restore still applies the settings: the quick location is gone.
    EXPECT_EQ(View()->Location().city, L"Jerusalem");
}

TEST_F(BackupDialogTest, AFailedBackupNamesTheFileAndWhatWasCopied) {
    Start();
    ASSERT_FALSE(AddUserEvent(L"Someone", L"", Civil(1980, 3, 1).dayNumber, kEventCalendarCivil, kEventOneTime));
    const fs::path target = Documents() / "target";
    fs::create_directories(target / "options.ini"); // a folder where the file should go
    RunDialogCommand(kCmdBackup, target);
    ASSERT_EQ(messages_.size(), 1u);
    const QString message = messages_[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("Backup failed: ")));
    EXPECT_TRUE(message.contains(QString::fromStdString((target / "options.ini").string()) + QStringLiteral(" could not be copied: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("events.ini"))) << message.toStdString(); // copied before it
    EXPECT_TRUE(okEnabled_);

    messages_.clear();
    RunDialogCommand(kCmdBackup, Documents() / "no such folder");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("No such file or directory"))) << messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("Nothing was copied.")));
}

} // namespace
} // namespace vessant::ui
