#pragma once
// A modal sheet whose pages are chosen from a tree on the left, with OK and Cancel: the
// form of the preferences and of the shita editor.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vessant::ui {

class CSheetPage;

class CTreeSheet : public QDialog {
    Q_OBJECT
public:
    CTreeSheet(const QString& title, const QString& treeTitle, QWidget* parent = nullptr);
    ~CTreeSheet() override;

    // Adds a page, at the top level or inside a group (the item of an earlier page).
    QTreeWidgetItem* AddPage(CSheetPage* page, QTreeWidgetItem* group = nullptr);
    void ShowPage(int index);
    CSheetPage* Page(int index) const;
    int PageCount() const;
    int CurrentPage() const;
    QTreeWidget* Tree() const { return tree_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

    // OK checks every page first; a page that cannot be taken is shown instead.
    void accept() override;

private:
    QTreeWidget* tree_;
    QStackedWidget* stack_;
    QLabel* caption_;
    QDialogButtonBox* buttons_;
};

} // namespace vessant::ui
