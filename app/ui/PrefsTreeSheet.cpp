/*
 * Builds the tree-and-stack dialog. Each added page goes into a QStackedWidget, and its tree item
 * stores that page's stack index under kPageRole. Choosing an item shows the page at that index.
 * ShowPage also sets the caption, activates the page and moves the tree's mark, so showing a page
 * from code and clicking the tree end the same way. OK runs every page's Validate before the
 * dialog closes.
 */
#include "app/ui/PrefsTreeSheet.h"

#include "app/ui/PrefsPage.h"
#include "app/ui/UiText.h"
#include "app/ui/UiTextIds.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

// Tree items hold the stack index of their page in this role; AddPage writes it and the
// currentItemChanged handler reads it back.
constexpr int kPageRole = Qt::UserRole;
// Text ids that UiText turns into the button labels.
constexpr int kIdOk = 780;
constexpr int kIdCancel = 781;

} // namespace

CTreeSheet::CTreeSheet(const QString& title, const QString& treeTitle, QWidget* parent)
    : QDialog(parent), tree_(new QTreeWidget(this)), stack_(new QStackedWidget(this)),
      caption_(new QLabel(this)), buttons_(new QDialogButtonBox(this)) {
    setWindowTitle(title);
    tree_->setObjectName(QStringLiteral("sheetTree"));
    tree_->setHeaderLabel(treeTitle);
    tree_->header()->setStretchLastSection(true);
    tree_->setMinimumWidth(190);
    tree_->setMaximumWidth(240);
    // The page's caption over it: blue on light grey, as the sheet has always shown it.
    caption_->setObjectName(QStringLiteral("pageCaption"));
    caption_->setStyleSheet(QStringLiteral("QLabel { background: #c0c0c0; color: #0000ff; "
                                           "font-weight: bold; padding: 4px; }"));
    buttons_->addButton(UiText(kIdOk), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
    buttons_->addButton(UiText(kIdCancel), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &CTreeSheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CTreeSheet::reject);
    // A null item, as when the current item is cleared, shows nothing.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowPage(item->data(0, kPageRole).toInt());
    });

    auto* right = new QVBoxLayout;
    right->addWidget(caption_);
    right->addWidget(stack_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(tree_);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons_);
}

CTreeSheet::~CTreeSheet() {
    // Emptying the tree while the dialog deletes it must not show a page of a sheet that
    // is gone.
    tree_->disconnect(this);
    buttons_->disconnect(this);
}

QTreeWidgetItem* CTreeSheet::AddPage(CSheetPage* page, QTreeWidgetItem* group) {
    // The stack index is the page number that Page, ShowPage and CurrentPage use. Pages are
    // numbered in the order they were added, whatever group their tree item sits in.
    const int index = stack_->addWidget(page);
    auto* item = group ? new QTreeWidgetItem(group) : new QTreeWidgetItem(tree_);
    item->setText(0, UiText(page->CaptionId()));
    item->setData(0, kPageRole, index);
    return item;
}

int CTreeSheet::PageCount() const { return stack_->count(); }

int CTreeSheet::CurrentPage() const { return stack_->currentIndex(); }

CSheetPage* CTreeSheet::Page(int index) const { return qobject_cast<CSheetPage*>(stack_->widget(index)); }

void CTreeSheet::ShowPage(int index) {
    CSheetPage* page = Page(index);
    // An index with no page, such as one out of range, is ignored and the current page stays.
    if (!page)
        return;
    stack_->setCurrentIndex(index);
    caption_->setText(UiText(page->CaptionId()));
    page->Activate();
    // Keep the tree's mark on the page shown when the page was chosen another way.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        // Setting the current item emits currentItemChanged, which calls ShowPage again with the
        // same index. In that call the item is already current, so the comparison stops any
        // further round.
        if ((*it)->data(0, kPageRole).toInt() == index && tree_->currentItem() != *it) {
            tree_->setCurrentItem(*it);
            break;
        }
    }
}

void CTreeSheet::accept() {
    // Pages are checked in stack order, so the first page that fails is the one shown and the
    // dialog stays open. QDialog::accept runs only when every page passes.
    for (int i = 0; i < PageCount(); ++i) {
        if (!Page(i)->Validate()) {
            ShowPage(i);
            return;
        }
    }
    QDialog::accept();
}

} // namespace vessant::ui
