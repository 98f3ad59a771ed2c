/*
 * Keeps column widths at fixed sixty-fourths of a table's viewport width. An event-filter object
 * parented to the table recomputes every listed width on each viewport resize, and the stretched
 * last section takes the remainder.
 */
#include "app/ui/TableColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace vessant::ui {
namespace {

class CColumnShares : public QObject {
public:
    CColumnShares(QTableWidget* table, std::vector<int> shares)
        : QObject(table), table_(table), shares_(std::move(shares)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Apply();
        return QObject::eventFilter(watched, event);
    }
    void Apply() const {
        const int width = table_->viewport()->width();
        for (std::size_t column = 0; column < shares_.size(); ++column)
            table_->setColumnWidth(static_cast<int>(column), width * shares_[column] / 64);
    }

private:
    QTableWidget* table_;
    std::vector<int> shares_;
};

} // namespace

void KeepColumnShares(QTableWidget* table, std::vector<int> sixtyFourths) {
    table->horizontalHeader()->setStretchLastSection(true);
    auto* shares = new CColumnShares(table, std::move(sixtyFourths));
    table->viewport()->installEventFilter(shares);
    shares->Apply();
}

} // namespace vessant::ui
