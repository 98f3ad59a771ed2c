// What an installation is checked by: the program icon compiled into the calendar at every
// size the desktop uses, and the --paths report of where the read-only files are found.

#include "app/ui/HelpProgram.h"
#include "app/ui/Icons.h"
#include "app/ui/ProgramFiles.h"
#include "app/ui/tests/QtTestApp.h"
#include "testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vessant::ui {
namespace {

namespace fs = std::filesystem;

// The set lives in a static library: without its initialiser named, the linker leaves
// it out and the window, tray and About box show no icon.
TEST(ProgramIcon, CarriesTheDrawnSetAtEverySize) {
    testing::TestApplication();
    const QIcon icon = ProgramIcon();
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes())
        sizes.push_back(size.width());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    const QImage small = icon.pixmap(16, 16).toImage();
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0) << "a transparent corner";
    EXPECT_GT(qAlpha(small.pixel(8, 10)), 0) << "the page";
}

TEST(ProgramFilesReport, NamesTheFirstFolderThatHoldsEachFile) {
    const fs::path program = testsupport::FreshFolderForThisTest("bin");
    const fs::path data = testsupport::FreshFolderForThisTest("share");
    testsupport::WriteBytes(data / kHelpProgramName, "#!/bin/sh\n"); // not executable: no viewer
    testsupport::WriteBytes(program / "Vessant3_0d.lng", "");
    testsupport::WriteBytes(data / "Vessant3_0d.lng", "");
    testsupport::WriteBytes(data / "Vessant3_0c.lng", "");
    testsupport::WriteBytes(data / "locations.ini", "");
    const std::string report = ProgramFilesReport({program, data});
    const std::string expected = "help program: not found\n"
                                 "language module 12: " + (data / "Vessant3_0c.lng").string() + "\n"
                                 "language module 13: " + (program / "Vessant3_0d.lng").string() + "\n"
                                 "locations.ini: " + (data / "locations.ini").string() + "\n";
    EXPECT_EQ(report.substr(0, expected.size()), expected);
    EXPECT_EQ(report.rfind("data folder: ", report.size() - 1), expected.size()) << report;

    fs::permissions(data / kHelpProgramName, fs::perms::owner_exec, fs::perm_options::add);
    EXPECT_EQ(ProgramFilesReport({program, data}).rfind("help program: " + (data / kHelpProgramName).string() + "\n", 0),
              0u);
}

} // namespace
} // namespace vessant::ui
