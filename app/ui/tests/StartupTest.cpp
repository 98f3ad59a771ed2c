// Start-up: the files a fresh start writes, "New features!" once, failures of saving shown
// to the user, and a second start of the program raising the first window.

#include "app/ui/tests/WindowFixture.h"

#include "platform/ProfileFile.h"
#include "userdata/EventList.h"

#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

class StartupTest : public WindowFixture {
protected:
    std::filesystem::path Ini() const { return Folder() / "options.ini"; }
    void WriteVersion(const wchar_t* version) {
        platform::ProfileFile file = platform::ProfileFile::Open(Ini());
        file.WriteString(L"Version", L"Program", version);
        ASSERT_FALSE(file.Save());
    }
    int NewFeaturesShown() const {
        return static_cast<int>(std::count(modals_.begin(), modals_.end(), QStringLiteral("newFeatures")));
    }
};

TEST_F(StartupTest, FreshStartWritesOptionsAndShowsNewFeaturesOnce) {
    Start();
    ASSERT_TRUE(std::filesystem::exists(Ini()));
    std::ifstream in(Ini(), std::ios::binary);
    char bom[2] = {};
    in.read(bom, 2);
    EXPECT_EQ(static_cast<unsigned char>(bom[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bom[1]), 0xFE);
    const platform::ProfileFile file = platform::ProfileFile::Open(Ini());
    EXPECT_EQ(file.GetString(L"Version", L"INI"), L"0.0.0.0");
    EXPECT_EQ(file.GetString(L"Version", L"Program"), L"3.2.46.29");
    EXPECT_EQ(file.GetInt(L"Display", L"View", -1), 2);
    EXPECT_EQ(file.GetInt(L"Colors", L"Hover Offset", 0), -15);
    EXPECT_TRUE(file.HasKey(L"locations", L"0"));
    EXPECT_TRUE(file.HasKey(L"locations", L"1"));
    EXPECT_EQ(NewFeaturesShown(), 1);
    EXPECT_TRUE(messages_.empty());

    Start();
    EXPECT_EQ(NewFeaturesShown(), 1);
}

TEST_F(StartupTest, NewFeaturesFollowTheStoredVersion) {
    struct Case {
        const wchar_t* stored;
        int shown;
    };
    constexpr Case kCases[] = {{L"3.1.99.0", 1}, {L"3.2.0.0", 0}, {L"4.0.0.0", 1}, {L"3.2.46.29", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(QString::fromWCharArray(c.stored).toStdString());
        modals_.clear();
        Start();
        app_.reset();
        WriteVersion(c.stored);
        modals_.clear();
        Start();
        EXPECT_EQ(NewFeaturesShown(), c.shown);
    }
}

TEST_F(StartupTest, FailedSaveOfOptionsIsShownWithFileAndReason) {
    // A folder where the settings file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(Ini());
    CMainFrame* frame = Start();
    ASSERT_FALSE(messages_.empty());
    EXPECT_NE(messages_.front().indexOf(QStringLiteral("options.ini")), -1) << messages_.front().toStdString();
    // The program runs on with its settings in memory, and a later change reports again.
    ASSERT_NE(frame, nullptr);
    const std::size_t before = messages_.size();
    frame->Action(kCmdViewToolbar)->trigger();
    EXPECT_EQ(OptionsStore().options().toolbarEnabled, 0);
    EXPECT_GT(messages_.size(), before);
}

TEST_F(StartupTest, SecondStartRaisesTheFirstWindow) {
    CMainFrame* frame = Start();
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VESSANT_DATA_DIR"), dir_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(VESSANT3_PROGRAM), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    // The first instance keeps handling events while the second one asks and ends.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(frame->isMinimized());
}

// The window takes the dates the command line takes: years 1 to 9999, and a day that
// reads back as written. Beyond them every cell showed the same day.
TEST(StartOptions, DatesOutsideTheCalendarAreRefused) {
    struct Case {
        const char* text;
        bool accepted;
    };
    constexpr Case kCases[] = {
        {"2024-04-15", true}, {"1-01-01", true},     {"9999-12-31", true},  {"0-06-01", false},
        {"-5-01-01", false},  {"99999-01-01", false}, {"10000-01-01", false},
        {"1752-09-05", false}, // skipped by the British transition
        {"2023-02-29", false}, {"2024-13-01", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const START_OPTIONS options =
            ParseStartOptions({QStringLiteral("Vessant3"), QStringLiteral("--date"), QString::fromLatin1(c.text)});
        EXPECT_EQ(options.error.isEmpty(), c.accepted) << options.error.toStdString();
        EXPECT_EQ(options.date.has_value(), c.accepted);
    }
}

// The guard's name and lock belong to the folder, however it is spelled.
TEST(SingleInstance, AnotherSpellingOfTheFolderIsTheSameInstance) {
    testing::TestApplication();
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    std::filesystem::create_directory(folder / "data");
    std::filesystem::create_directory_symlink(folder / "data", folder / "link");
    CInstanceChecker first(folder / "data");
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.Holds());
    for (const std::filesystem::path& spelling :
         {folder / "data/", folder / "link", folder / "data" / ".." / "data", folder / "link/"}) {
        SCOPED_TRACE(spelling.string());
        CInstanceChecker second(spelling);
        EXPECT_EQ(second.Name(), first.Name());
        EXPECT_FALSE(second.Claim()) << "the folder is taken";
    }
}

// The lock is released with the window, and a start after it runs.
TEST(SingleInstance, TheLockIsHeldForTheLifeOfTheChecker) {
    testing::TestApplication();
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    {
        CInstanceChecker first(folder);
        ASSERT_TRUE(first.Claim());
        CInstanceChecker second(folder);
        EXPECT_FALSE(second.Claim());
    }
    CInstanceChecker later(folder);
    EXPECT_TRUE(later.Claim());
}

// Two starts at the same moment on a fresh folder: exactly one window stays up. Each
// took the other's socket for a stale one before the folder was locked.
TEST_F(StartupTest, TwoStartsAtTheSameMomentLeaveOneWindow) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VESSANT_DATA_DIR"), dir_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    int stillRunning = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess a;
        QProcess b;
        for (QProcess* p : {&a, &b}) {
            p->setProcessEnvironment(environment);
            p->start(QStringLiteral(VESSANT3_PROGRAM), {});
        }
        ASSERT_TRUE(a.waitForStarted(5000));
        ASSERT_TRUE(b.waitForStarted(5000));
        // One ends once it has asked the other to come forward; give both time to settle.
        QTRY_VERIFY_WITH_TIMEOUT(a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning, 20000);
        QTest::qWait(1500);
        stillRunning = (a.state() != QProcess::NotRunning) + (b.state() != QProcess::NotRunning);
        EXPECT_EQ(stillRunning, 1);
        for (QProcess* p : {&a, &b}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            } else {
                EXPECT_EQ(p->exitCode(), 0);
            }
        }
        // A killed window cannot remove its socket: the test does, so nothing is left in /tmp.
        QLocalServer::removeServer(CInstanceChecker(Folder()).Name());
    }
}

// A second start while the first still shows "New features!" (before the window is fully
// up) finds the first and ends, and the first comes forward once it can.
TEST_F(StartupTest, ASecondStartDuringNewFeaturesFindsTheFirst) {
    QProcess second;
    bool secondEnded = false;
    modalAnswer_ = [&](QDialog& dialog) {
        if (dialog.objectName() != QStringLiteral("newFeatures"))
            return int(QDialog::Rejected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VESSANT_DATA_DIR"), dir_.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(VESSANT3_PROGRAM), {});
        // The dialog's own event loop keeps the first instance answering.
        secondEnded = second.waitForStarted(5000) &&
                      QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000);
        return int(QDialog::Rejected);
    };
    CMainFrame* frame = Start();
    ASSERT_EQ(NewFeaturesShown(), 1);
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
    }
    EXPECT_TRUE(secondEnded) << "the second start ran on beside the first";
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_NE(frame, nullptr);
}

// A folder that cannot be read at start is named in a message, and no save replaces it.
TEST_F(StartupTest, UnreadableFilesAreNamedAndNeverSavedOver) {
    std::filesystem::create_directory(Folder() / "events.ini");
    std::filesystem::create_symlink("/dev/zero", Folder() / "reminders.ini");
    Start();
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[0].indexOf(QStringLiteral("events.ini could not be read: Is a directory")), -1)
        << messages_[0].toStdString();
    EXPECT_NE(messages_[1].indexOf(QStringLiteral("reminders.ini could not be read: Not a regular file")), -1)
        << messages_[1].toStdString();
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Reading failed: "))) << messages_[0].toStdString();
    EXPECT_EQ(AddUserEvent(L"New", L"", 2460204, 1, 2), std::errc::is_a_directory);
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "events.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder() / "reminders.ini"));
}

} // namespace
} // namespace vessant::ui
