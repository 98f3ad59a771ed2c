// The main window's part in printing: the print commands, the Print button that repeats
// the last of them, its menu 172, and the print preview.

#include "app/ui/MainFrame.h"

#include "app/ui/ChildView.h"
#include "app/ui/Messages.h"
#include "app/ui/PrintCommands.h"
#include "app/ui/PrintTextIds.h"
#include "app/ui/UiText.h"

#include <QAction>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace vessant::ui {
namespace {

// The image index passed to AddAction for the Print button; the menu entries pass -1.
constexpr int kPrintImage = 9;

struct PRINT_MENU_ENTRY {
    int command;
    int textId;
};
// Both BuildPrintActions and AddPrintButton read this table, so the menu lists exactly the actions
// created there, in this order.
constexpr PRINT_MENU_ENTRY kPrintMenu[] = {
    {kCmdPrintHebrewMonth, kIdMenuPrintHebrewMonth},   {kCmdPrintCivilMonth, kIdMenuPrintCivilMonth},
    {kCmdPrintHebrewYearList, kIdMenuPrintHebrewYear}, {kCmdPrintCivilYearList, kIdMenuPrintCivilYear},
    {kCmdPrintHebrewEvents, kIdMenuPrintHebrewEvents}, {kCmdPrintCivilEvents, kIdMenuPrintCivilEvents},
};

} // namespace

void CMainFrame::BuildPrintActions() {
    AddAction(kCmdPrint, kIdButtonPrint, kPrintImage);
    for (const PRINT_MENU_ENTRY& entry : kPrintMenu)
        AddAction(entry.command, entry.textId, -1);
    AddAction(kCmdPrintPreview, kIdMenuPrintPreview, -1);
}

void CMainFrame::AddPrintButton() {
    // The button repeats the last print; its arrow opens menu 172.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("printMenu"));
    for (const PRINT_MENU_ENTRY& entry : kPrintMenu)
        menu->addAction(Action(entry.command));
    menu->addSeparator();
    menu->addAction(Action(kCmdPrintPreview));
    auto* button = new QToolButton(toolbar_);
    button->setObjectName(QStringLiteral("printButton"));
    button->setDefaultAction(Action(kCmdPrint));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->addWidget(button);
}

void CMainFrame::RunPrintCommand(int command) {
    if (command == kCmdPrint) {
        // kCmdPrint repeats options_.printLastView; when that maps to kPrintNothing, the button
        // does nothing.
        if (const int kind = RepeatedPrintKind(options_.printLastView); kind != kPrintNothing)
            RunPrintJob(kind, false);
    } else if (command == kCmdPrintPreview) {
        // The preview falls back to kPrintHebrewMonth when no print is recorded, and its kind goes
        // to RunPrintJob without a kPrintNothing check.
        RunPrintJob(RepeatedPrintKind(options_.printLastView == kPrintNothing ? kPrintHebrewMonth : options_.printLastView),
                  true);
    } else if (const int kind = PrintKindOfCommand(command); kind != kPrintNothing) {
        RunPrintJob(kind, false);
    }
}

void CMainFrame::RunPrintJob(int kind, bool preview) {
    // Only a real print is remembered, and the settings are saved only when the kind changes; a
    // preview leaves the kind the Print button repeats as it was.
    if (!preview && options_.printLastView != kind) {
        options_.printLastView = kind;
        SaveSettings();
    }
    DAY_INPUTS inputs = view_->Table().DayInputs();
    inputs.location = view_->Location();
    const std::unique_ptr<CPrinterJob> job = MakePrintJob(kind, options_, inputs, view_->Selected());
    // MakePrintJob can return null, and then nothing is printed or previewed.
    if (!job)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!preview) {
        job->Print(printer, this, false);
        return;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(UiText(kIdPrintPreviewTitle));
    // The lambda holds job by reference; that holds because the dialog runs modally and, being
    // declared after job, is destroyed before it. Each time the preview asks for pages, the same
    // job renders again.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&job](QPrinter* target) {
        if (job->Render(*target) == PrintOutcome::CouldNotStart)
            ShowMessage(nullptr, MessageKind::Warning, CPrinterJob::DocumentName(), UiText(kIdCouldNotStartPrintJob));
    });
    RunModal(dialog);
}

} // namespace vessant::ui
