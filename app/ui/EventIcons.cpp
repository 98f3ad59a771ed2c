#include "app/ui/EventIcons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace vessant::ui {
namespace {

constexpr int kSize = 32;
const QColor kGreen(30, 130, 60);   // the user's own days are green in the details panel

// A sheet with a green band, and what the drawing adds on it.
QIcon EventPage(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(50, 50, 50), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 3, 24, 26), 2.5, 2.5);
        p.setBrush(kGreen);
        p.drawRect(QRectF(4, 3, 24, 6));
        draw(p);
    }
    return QIcon(pixmap);
}

} // namespace

QIcon AddEventImage() {
    return EventPage([](QPainter& p) {
        p.setPen(QPen(kGreen, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 12), QPointF(16, 26));
        p.drawLine(QPointF(9, 19), QPointF(23, 19));
    });
}

QIcon EventsImage() {
    return EventPage([](QPainter& p) {
        for (int line = 0; line < 4; ++line) {
            const qreal y = 13 + line * 4;
            p.setPen(QPen(kGreen, 2.2));
            p.drawPoint(QPointF(9, y));
            p.setPen(QPen(QColor(70, 70, 70), 1.6));
            p.drawLine(QPointF(12, y), QPointF(24, y));
        }
    });
}

} // namespace vessant::ui
