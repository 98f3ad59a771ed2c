#pragma once
// The image of the toolbar's Options button (image 6 of the toolbar's strip).

#include <QIcon>

namespace vessant::ui {

QIcon OptionsButtonImage();

} // namespace vessant::ui
