/*
 * Draws the Options button image: a 32-pixel grey cog, outlined darker, as one path with a hole in
 * its centre.
 */
#include "app/ui/PrefsIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace vessant::ui {

QIcon OptionsButtonImage() {
    // A cog wheel: eight teeth around a ring.
    constexpr int kSize = 32;
    constexpr int kTeeth = 8;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath wheel;
    const QPointF centre(16, 16);
    // Sixteen steps of pi/8 alternate between radius 14 (tooth tops) and 10.5 (gaps); the lineTo
    // joining one step's end to the next step's start draws the radial tooth side.
    for (int i = 0; i < kTeeth * 2; ++i) {
        const double angle = i * std::numbers::pi / kTeeth;
        const double next = (i + 1) * std::numbers::pi / kTeeth;
        const double radius = (i % 2 == 0) ? 14.0 : 10.5;
        const QPointF a = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        const QPointF b = centre + QPointF(radius * std::cos(next), radius * std::sin(next));
        if (i == 0)
            wheel.moveTo(a);
        else
            wheel.lineTo(a);
        wheel.lineTo(b);
    }
    wheel.closeSubpath();
    // With the odd-even fill rule the inner circle is left unfilled, making the hole.
    wheel.addEllipse(centre, 4.5, 4.5);
    wheel.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(60, 60, 70), 1.2));
    p.setBrush(QColor(150, 155, 170));
    p.drawPath(wheel);
    return QIcon(pixmap);
}

} // namespace vessant::ui
