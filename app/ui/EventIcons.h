#pragma once
// The toolbar images of "Add event" (a page with a plus) and "Events" (a page with
// lines of a list).

#include <QIcon>

namespace vessant::ui {

QIcon AddEventImage();
QIcon EventsImage();

} // namespace vessant::ui
