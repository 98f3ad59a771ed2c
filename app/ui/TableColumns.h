#pragma once
// Column widths of a list as shares of its width, kept as the list is resized.

#include <vector>

class QTableWidget;

namespace vessant::ui {

// Each column but the last gets its number of sixty-fourths of the list's visible width
// whenever that width changes; the last column takes the rest.
void KeepColumnShares(QTableWidget* table, std::vector<int> sixtyFourths);

} // namespace vessant::ui
