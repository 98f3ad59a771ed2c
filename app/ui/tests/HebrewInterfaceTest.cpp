// The calendar in the Hebrew interface, with the Hebrew language module that the build
// puts beside the program: Hebrew texts and numerals, the mirrored window, and the way
// back to English without a restart.

#include "app/ui/DayDetailsBar.h"
#include "app/ui/HtmlList.h"
#include "app/ui/MainFrame.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/YearDetailsBar.h"
#include "app/ui/tests/WindowFixture.h"

#include "app/settings/OptionsStore.h"
#include "calendar/HebrewNumeral.h"
#include "platform/ProfileFile.h"
#include "text/Language.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace vessant::ui {
namespace {

using testing::WindowFixture;

const QChar kRightToLeftMark(0x200F);

class HebrewInterfaceTest : public WindowFixture {
protected:
    void TearDown() override {
        WindowFixture::TearDown();
        LoadLanguage(kLanguageEnglish);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    // Starts the calendar with the interface language stored in its settings.
    CMainFrame* StartIn(int language) {
        platform::ProfileFile file = platform::ProfileFile::Open(Folder() / "options.ini");
        file.WriteString(L"Display", L"Language", std::to_wstring(language));
        EXPECT_FALSE(file.Save());
        return Start();
    }
    const MONTH_CELL* CellOf(const DATE_STRUCT& date) const {
        const CMonthScreen& table = View()->Table();
        for (int n = 1; n <= kGridCells; ++n)
            if (table.Cell(n).civilDay != 0 && table.Cell(n).date.dayNumber == date.dayNumber)
                return &table.Cell(n);
        ADD_FAILURE() << "no cell for day " << date.dayNumber;
        return nullptr;
    }
    static bool AnyLineIs(const MONTH_CELL& cell, const QString& text) {
        return std::any_of(cell.lines.begin(), cell.lines.end(), [&](const CELL_LINE& l) { return l.text == text; });
    }
    static QString Numeral(int n) { return QString::fromStdWString(HebrewNumeral(n)); }
};

TEST_F(HebrewInterfaceTest, NisanAndAprilShowHebrewLabelsAndNumerals) {
    CMainFrame* frame = StartIn(kLanguageHebrew);
    ASSERT_TRUE(IsHebrewInterface());

    // Nisan 5784, a Hebrew month: days as numerals, holidays and the molad in Hebrew.
    View()->SetMode(kModeHebrew);
    View()->GoToDate(Hebrew(5784, kNisan, 15));
    const MONTH_CELL* pesach = CellOf(Hebrew(5784, kNisan, 15));
    ASSERT_NE(pesach, nullptr);
    EXPECT_EQ(pesach->hebrewDayText, QStringLiteral("טו"));
    EXPECT_EQ(pesach->civilDayText, QStringLiteral("23"));
    EXPECT_TRUE(AnyLineIs(*pesach, QStringLiteral("פסח")) || AnyLineIs(*pesach, QStringLiteral("פסח א'")));
    const TITLE_BAND& title = View()->Table().TitleBand();
    EXPECT_EQ(title.monthName, QStringLiteral("ניסן"));
    EXPECT_EQ(title.otherMonths, QStringLiteral("אפריל-מאי"));
    EXPECT_EQ(title.hebrewYear, Numeral(5784));
    const std::vector<QString> molad = View()->Table().MoladLines();
    ASSERT_EQ(molad.size(), 5U);
    EXPECT_EQ(molad[0], QStringLiteral("המולד:"));
    EXPECT_EQ(molad[1], QStringLiteral("ליל שלישי")); // "Monday night": the night that begins Tuesday
    EXPECT_EQ(molad[2], QStringLiteral("22") + kRightToLeftMark + QStringLiteral(" שעות"));

    // April 2024, a civil month: the same days, the zmanim box and the panes in Hebrew.
    View()->SetMode(kModeCivil);
    View()->GoToDate(Civil(2024, 4, 15));
    const MONTH_CELL* seventh = CellOf(Civil(2024, 4, 15));
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->hebrewDayText, QStringLiteral("ז"));
    EXPECT_EQ(View()->Table().TitleBand().monthName, QStringLiteral("אפריל"));
    EXPECT_EQ(View()->Table().TitleBand().otherMonths, QStringLiteral("אדר ב'-ניסן"));
    const ZMANIM_BOX& box = View()->Table().ZmanimBox();
    EXPECT_EQ(box.weekday, QStringLiteral("יום שני"));
    // The marks keep the numbers in place and never reverse the month's name.
    EXPECT_EQ(box.date, QStringLiteral("15") + kRightToLeftMark + QStringLiteral("-אפריל-") + kRightToLeftMark +
                            QStringLiteral("2024"));
    EXPECT_FALSE(box.date.contains(QChar(0x202E)));
    // With hover on and the mouse away, the pane tells today, the fixture's 15 April.
    EXPECT_EQ(frame->Pane(104)->text(), QStringLiteral("היום: ") + Numeral(7) + QStringLiteral(" ניסן ") + Numeral(5784));

    // Commands, menus and panels.
    EXPECT_EQ(frame->windowTitle(), QChar(0x202A) + QStringLiteral("Vessant 3"));
    EXPECT_EQ(frame->Action(kCmdToday)->text(), QStringLiteral("היום"));
    EXPECT_EQ(frame->Action(kCmdToday)->statusTip(), QStringLiteral("מעבר להיום"));
    EXPECT_EQ(frame->Action(kCmdDayDetails)->text(), QStringLiteral("פרטי היום"));
    EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QStringLiteral("&קובץ"));
    EXPECT_EQ(frame->DayBar()->windowTitle(), QStringLiteral("פרטי היום"));
    EXPECT_EQ(frame->YearBar()->windowTitle(), QStringLiteral("פרטי השנה"));
    frame->DayBar()->show();
    frame->RunCommand(kCmdShowDayDetails);
    ASSERT_GT(frame->DayBar()->List()->Count(), 0);
    EXPECT_TRUE(frame->DayBar()->List()->PlainText(0).startsWith(Numeral(7) + QStringLiteral(" ניסן ")));
}

TEST_F(HebrewInterfaceTest, WindowToolbarStatusBarAndPanelsAreMirrored) {
    CMainFrame* frame = StartIn(kLanguageHebrew);
    EXPECT_TRUE(frame->isRightToLeft());
    EXPECT_TRUE(frame->ToolBar()->isRightToLeft());
    EXPECT_TRUE(frame->statusBar()->isRightToLeft());
    EXPECT_TRUE(frame->Pane(104)->isRightToLeft());
    EXPECT_TRUE(frame->DayBar()->isRightToLeft());
    EXPECT_TRUE(frame->YearBar()->isRightToLeft());
    EXPECT_TRUE(frame->DayBar()->List()->isRightToLeft());
    // The month view lays its cells out itself; Qt must not mirror them a second time.
    EXPECT_TRUE(View()->isLeftToRight());
    // A dialog or message box opened from the window reads right to left as well.
    QMessageBox box;
    EXPECT_TRUE(box.isRightToLeft());

    // The toolbar's first button stands at the right edge.
    frame->resize(1024, 768);
    frame->show();
    QApplication::processEvents();
    const QWidget* today = nullptr;
    const QWidget* help = nullptr;
    for (const QToolButton* button : frame->ToolBar()->findChildren<QToolButton*>()) {
        if (button->defaultAction() == frame->Action(kCmdToday))
            today = button;
        if (button->defaultAction() == frame->Action(kCmdHelp))
            help = button;
    }
    ASSERT_NE(today, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_GT(today->mapTo(frame, QPoint()).x(), help->mapTo(frame, QPoint()).x());
}

TEST_F(HebrewInterfaceTest, SwitchingBackToEnglishRestoresLeftToRightWithoutARestart) {
    CMainFrame* frame = StartIn(kLanguageHebrew);
    View()->SetMode(kModeHebrew);
    ASSERT_TRUE(frame->isRightToLeft());

    OptionsStore().options().language = kLanguageEnglish;
    frame->ApplyLanguage();
    EXPECT_FALSE(IsHebrewInterface());
    EXPECT_TRUE(frame->isLeftToRight());
    EXPECT_TRUE(frame->ToolBar()->isLeftToRight());
    EXPECT_TRUE(frame->statusBar()->isLeftToRight());
    EXPECT_TRUE(frame->DayBar()->isLeftToRight());
    EXPECT_TRUE(frame->YearBar()->isLeftToRight());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Vessant 3"));
    EXPECT_EQ(frame->Action(kCmdToday)->text(), QStringLiteral("Today"));
    EXPECT_EQ(frame->Action(kCmdToday)->statusTip(), QStringLiteral("Go to today"));
    EXPECT_EQ(frame->Action(kCmdToday)->toolTip(), QStringLiteral("Today"));
    EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
    EXPECT_EQ(frame->DayBar()->windowTitle(), QStringLiteral("Day details"));
    EXPECT_EQ(frame->DayBar()->toggleViewAction()->text(), QStringLiteral("Day details"));
    EXPECT_EQ(View()->Table().TitleBand().monthName, QStringLiteral("Nissan"));
    EXPECT_EQ(View()->Table().MoladLines().at(0), QStringLiteral("The molad is on:"));
    EXPECT_EQ(frame->Pane(104)->text(), QStringLiteral("Today: 7 Nissan 5784"));

    // And into Hebrew again.
    OptionsStore().options().language = kLanguageHebrew;
    frame->ApplyLanguage();
    EXPECT_TRUE(frame->isRightToLeft());
    EXPECT_EQ(frame->Action(kCmdToday)->text(), QStringLiteral("היום"));
    EXPECT_EQ(View()->Table().TitleBand().monthName, QStringLiteral("ניסן"));
}

} // namespace
} // namespace vessant::ui
