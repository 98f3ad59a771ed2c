/*
 * Lists the built-in and custom shitot of the session's store, each item keeping its shita id
 * under Qt::UserRole, and acts on the selected one, opening a modal CShitaSheet for New, View and
 * Modify. Each change that reaches the store then goes through Changed, which marks the session,
 * reports a failed save and rebuilds the list. Select keeps the buttons in step with the selection
 * after each rebuild and each selection change.
 */
#include "app/ui/PrefsShitaList.h"

#include "app/ui/Messages.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsShitaSheet.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "zmanim/ShitotStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

// Gives the button an object name so tests can find it.
QPushButton* Button(QWidget* parent, int textId, const char* name) {
    auto* button = new QPushButton(UiText(textId), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

CShitaList::CShitaList(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(110, kIdPageShitot, parent), session_(session), list_(new QListWidget(this)),
      new_(Button(this, kIdNew, "new")), view_(Button(this, kIdView, "view")),
      modify_(Button(this, kIdModify, "modify")), copy_(Button(this, kIdCopy, "copy")),
      delete_(Button(this, kIdDelete, "delete")) {
    list_->setObjectName(QStringLiteral("shitot"));
    // Button states follow every selection change, not only clicks on the list.
    connect(list_, &QListWidget::itemSelectionChanged, this, &CShitaList::Select);
    connect(new_, &QPushButton::clicked, this, &CShitaList::New);
    connect(view_, &QPushButton::clicked, this, &CShitaList::View);
    connect(modify_, &QPushButton::clicked, this, &CShitaList::Modify);
    connect(copy_, &QPushButton::clicked, this, &CShitaList::Copy);
    connect(delete_, &QPushButton::clicked, this, &CShitaList::Delete);

    auto* text = new QLabel(UiText(kIdShitotText), this);
    text->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {new_, view_, modify_, copy_, delete_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(body, 1);
}

void CShitaList::Activate() { Refill(); }

void CShitaList::Refill() {
    list_->clear();
    for (const SHITA_DISPLAY_NAME& name : ShitaDisplayNames(session_.shitot)) {
        auto* item = new QListWidgetItem(Q(name.name), list_);
        item->setData(Qt::UserRole, name.shita);
    }
    // The rebuilt list may have nothing selected, so the buttons are set again here.
    Select();
}

int CShitaList::SelectedId() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

void CShitaList::Select() {
    const int id = SelectedId();
    // Ids up to kBuiltinShitot are built-in: they can be viewed and copied but not modified or
    // deleted; View and Copy need only some selection.
    const bool custom = id > kBuiltinShitot;
    view_->setEnabled(id != 0);
    copy_->setEnabled(id != 0);
    modify_->setEnabled(custom);
    delete_->setEnabled(custom);
}

SHITA_STRUCT CShitaList::SelectedValues() const {
    const int id = SelectedId();
    // A built-in id gives its template; a custom id no longer in the store gives a
    // default-constructed record.
    if (id <= kBuiltinShitot)
        return BuiltinShitaTemplate(id);
    const SHITA_STRUCT* shita = session_.shitot.FindShita(id);
    return shita ? *shita : SHITA_STRUCT{};
}

void CShitaList::Changed(std::error_code saved) {
    session_.storesChanged = true;
    if (saved)
        ReportSaveFailure(this, session_.shitot.FilePath(), saved);
    Refill();
}

void CShitaList::New() {
    CShitaSheet sheet(kIdNewShitaTitle, NewShitaDefaults(), false, this);
    if (RunModal(sheet) != QDialog::Accepted)
        return;
    // The new shita takes the name typed on the sheet's name page; AddShita hands back the outcome
    // of its save in .saved.
    Changed(session_.shitot.AddShita(sheet.Shita().name, sheet.Shita()).saved);
}

void CShitaList::View() {
    if (SelectedId() == 0)
        return;
    // Whatever closes it, nothing is kept.
    CShitaSheet sheet(kIdViewShitaTitle, SelectedValues(), true, this);
    RunModal(sheet);
}

void CShitaList::Modify() {
    const int id = SelectedId();
    // Nothing happens for a built-in id or one the store no longer holds.
    if (id <= kBuiltinShitot || !session_.shitot.FindShita(id))
        return;
    CShitaSheet sheet(kIdModifyShitaTitle, SelectedValues(), false, this);
    if (RunModal(sheet) != QDialog::Accepted)
        return;
    std::error_code saved;
    session_.shitot.ModifyShita(id, sheet.Shita(), &saved);
    Changed(saved);
}

void CShitaList::Copy() {
    if (SelectedId() == 0)
        return;
    const SHITA_STRUCT source = SelectedValues();
    // Built-in shitot can be copied too: the template becomes a new custom shita under a name
    // CopyShitaName derives from the source's.
    Changed(session_.shitot.AddShita(CopyShitaName(source.name), source).saved);
}

void CShitaList::Delete() {
    const int id = SelectedId();
    if (id <= kBuiltinShitot)
        return;
    // No is the default button, so Enter keeps the shita.
    if (!AskYesNo(this, kIdDeleteShitaCaption, kIdDeleteShitaQuestion, QStringLiteral("deleteShitaQuestion")))
        return;
    // For a shita still in use the user is warned and the list rebuilt; this path saves nothing
    // and leaves storesChanged unset.
    if (session_.shitot.DeleteShita(id) == DeleteShitaResult::InUse) {
        ShowMessage(this, MessageKind::Warning, UiText(kIdShitaInUseCaption), UiText(kIdShitaInUse));
        Refill();
        return;
    }
    // The store is then written with SaveShitot, and Changed reports its error code.
    Changed(session_.shitot.SaveShitot());
}

} // namespace vessant::ui
