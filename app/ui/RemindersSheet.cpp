/*
 * Builds a tabbed dialog holding the add-reminder and list-reminders pages, wired so that a
 * reminder saved on the first page refreshes the second. The dialog's layout direction follows the
 * interface language.
 */
#include "app/ui/RemindersSheet.h"

#include "app/ui/ReminderPages.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"
#include "app/ui/UserDataTextIds.h"
#include "text/Language.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vessant::ui {

CRemindersSheet::CRemindersSheet(int clockFormat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("remindersSheet"));
    setWindowTitle(UiText(kIdRemindersTitle));
    setLayoutDirection(IsHebrewInterface() ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    add_ = new CSetReminderPage(clockFormat, pages_);
    list_ = new CListRemindersPage(clockFormat, pages_);
    pages_->addTab(add_, UiText(kIdAddReminderPage));
    pages_->addTab(list_, UiText(kIdListRemindersPage));
    layout->addWidget(pages_);
    // The list page refreshes on each reminder the add page saves, so both tabs agree while the
    // sheet stays open.
    connect(add_, &CSetReminderPage::ReminderAdded, list_, &CListRemindersPage::Refresh);

    // The sheet keeps no unsaved state, so it has one button.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(UiText(kIdClose), QDialogButtonBox::AcceptRole);
    // Keeps Close from becoming the default button when it gets focus, so Enter pressed in a
    // page's fields doesn't close the sheet through it.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(700, 460);
}

} // namespace vessant::ui
