// The main window's part in the interface language: the texts of its commands, menus,
// panes and panels, and the mirrored layout of the Hebrew interface.

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/DayDetailsBar.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/YearDetailsBar.h"
#include "text/Language.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

#include <memory>

namespace vessant::ui {
namespace {

// The toolkit's own texts (the standard buttons Yes, No, OK and Cancel, and the file, print
// and colour dialogs) come from Qt's translations (Debian's qt6-translations-l10n), not
// from the string table: without them a Hebrew window asks its questions with English
// buttons. English needs none.
void UseToolkitTexts(bool hebrew) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (!hebrew)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::Hebrew), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

} // namespace

QAction* CMainFrame::AddCommandAction(int command, int textId) {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("command%1").arg(command));
    KeepTextId(action, textId, command);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[command] = action;
    return action;
}

void CMainFrame::ApplyLayoutDirection() {
    // Through the application, so that every dialog and message box opened from here on
    // takes the direction too; the month view mirrors its own cells and stays as it is.
    QApplication::setLayoutDirection(IsHebrewInterface() ? Qt::RightToLeft : Qt::LeftToRight);
    UseToolkitTexts(IsHebrewInterface());
}

void CMainFrame::SizePanes() {
    for (const auto& [id, pane] : panes_)
        pane->setMinimumWidth(QFontMetrics(pane->font()).horizontalAdvance(UiText(id)) + 12);
}

void CMainFrame::ApplyLanguage() {
    const int loaded = LoadLanguage(options_.language);
    ApplyLayoutDirection();
    if (!isMinimized())
        setWindowTitle(Q(MainWindowCaption(loaded)));

    RetranslateKeptTexts(*this);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->deleteLater();
    BuildMenuBar();
    toolbar_->setWindowTitle(UiText(kIdToolbar));
    statusBar()->showMessage(UiText(kIdStatusReady));
    SizePanes();
    dayBar_->Retranslate();
    yearBar_->Retranslate();

    view_->RefreshMonth();
    RefillDayBar();
    RefillYearBar(true);
    UpdateDatePanes();
    UpdateLocationPanes();
    trayDay_ = 0;
    UpdateTray();
}

} // namespace vessant::ui
