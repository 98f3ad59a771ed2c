// A location that names an IANA zone, as the calendar window shows it: the zone's clock,
// not its rule, sets the zmanim box and the daylight-saving pane.
#include "app/ui/tests/WindowFixture.h"

#include "app/ui/MainFrame.h"
#include "app/ui/MonthTable.h"
#include "platform/ProfileFile.h"

#include <QLabel>

namespace vessant::ui {
namespace {

class ZoneClockWindowTest : public testing::WindowFixture {
protected:
    QString Pane(int id) const { return app_->Frame()->Pane(id)->text(); }
    QString Zman(const QString& label) const {
        const ZMANIM_BOX& box = View()->Table().ZmanimBox();
        for (std::size_t i = 0; i < box.labels.size(); ++i)
            if (box.labels[i].startsWith(label))
                return box.times[i].trimmed();
        ADD_FAILURE() << "no " << label.toStdString() << " in the zmanim box";
        return {};
    }
};

// Melbourne stored with the rule "Always off" and the zone Australia/Melbourne: 4 April
// 2026 is the last day of summer time there, so midday is at 1:23 by the clock, as the
// command line and the export also give it; the next day it is back at 12:23.
TEST_F(ZoneClockWindowTest, TheZoneSetsTheTimesAndTheDaylightSavingPane) {
    platform::ProfileFile options = platform::ProfileFile::Open(Folder() / "options.ini");
    options.WriteString(L"Version", L"Program", L"3.2.46.29");
    options.WriteString(L"locations", L"0",
                        L"Melbourne\tVictoria\t144\t58\t1\t37\t49\t2\t31\t1\t1\t3\t2\tdefault\tAustralia/Melbourne");
    ASSERT_FALSE(options.Save());
    Start();
    View()->GoToDate(Civil(2026, 4, 4));
    EXPECT_EQ(Pane(106), QStringLiteral("Melbourne, Victoria"));
    EXPECT_EQ(Pane(107), QStringLiteral("Daylight saving time"));
    EXPECT_TRUE(Zman(QStringLiteral("Chatzot")).startsWith(QStringLiteral("1:23"))) << Zman(QStringLiteral("Chatzot")).toStdString();
    View()->GoToDate(Civil(2026, 4, 5));
    EXPECT_EQ(Pane(107), QStringLiteral("Standard time"));
    EXPECT_TRUE(Zman(QStringLiteral("Chatzot")).startsWith(QStringLiteral("12:23"))) << Zman(QStringLiteral("Chatzot")).toStdString();
}

} // namespace
} // namespace vessant::ui
