/*
 * Builds a dockable panel that may sit on the left or right edge, float or be closed, and holds
 * one CHtmlList. It fills that list from DETAILS_ITEM values by looking up each item's image
 * number in the icon list given at construction.
 */
#include "app/ui/DetailsBar.h"

#include "app/ui/HtmlList.h"
#include "app/ui/UiText.h"

namespace vessant::ui {

CDetailsBar::CDetailsBar(int captionId, const QString& name, std::vector<QIcon> images, QWidget* parent)
    : QDockWidget(UiText(captionId), parent), captionId_(captionId), images_(std::move(images)) {
    setObjectName(name);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    list_ = new CHtmlList(this);
    list_->setObjectName(name + QStringLiteral("List"));
    setWidget(list_);
}

void CDetailsBar::SetListFont(int sizeSetting, bool hebrewInterface) {
    QFont font(QStringLiteral("Arial"));
    // The size comes in tenths of a point, so setting 2 with a Hebrew interface gives 93, which is
    // 9.3 points.
    font.setPointSizeF(DetailsFontTenths(sizeSetting, hebrewInterface) / 10.0);
    if (font != list_->font())
        list_->setFont(font);
}

void CDetailsBar::Retranslate() { setWindowTitle(UiText(captionId_)); }

void CDetailsBar::Show(const std::vector<DETAILS_ITEM>& items) {
    std::vector<CHtmlList::ENTRY> entries;
    entries.reserve(items.size());
    for (const DETAILS_ITEM& item : items) {
        // An image number below zero or past the end of images_ gets an empty icon, and its
        // mark-up is still shown.
        const bool known = item.image >= 0 && static_cast<std::size_t>(item.image) < images_.size();
        entries.push_back({known ? images_[static_cast<std::size_t>(item.image)] : QIcon(), item.markup});
    }
    list_->SetEntries(std::move(entries));
}

} // namespace vessant::ui
