/*
 * Paints a progress ring, either into a caller's painter or into a new transparent image. The
 * constructor picks the colours, which callers may change before drawing; generate() hands its
 * image to draw(), which takes the arc's angle from sweepFor() and so from the clamped progress.
 */
#include "app/statusitem/CircularProgressImageGenerator.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/ui/drawing/Appearance.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

CircularProgressImageGenerator::CircularProgressImageGenerator(bool darkTray)
{
    if (darkTray) {
        progressColor = QColor(0xF2, 0xF0, 0xEE);
        backgroundRingColor = QColor(255, 255, 255, 0x40);
    } else {
        // The tray's shade decides, not the application's appearance: the light values always.
        progressColor = FigmaColor(FigmaColor::other_topbar_progress).color().toQColor(ui::Appearance::aqua());
        backgroundRingColor = FigmaColor(FigmaColor::other_topbar_progress3).color().toQColor(ui::Appearance::aqua());
    }
}

// NaN needs its own test: it fails both comparisons and would otherwise be returned as it is.
double CircularProgressImageGenerator::clampedProgress(double progress)
{
    if (std::isnan(progress) || progress < 0)
        return 0;
    return progress > 1 ? 1 : progress;
}

void CircularProgressImageGenerator::draw(QPainter& painter, const QRectF& square, double progress) const
{
    const double scale = square.width() / kDesignSize;
    const double line = lineWidth * scale;
    const double radius = (square.width() - line) * 0.5;
    const QPointF centre = square.center();
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(backgroundRingColor, line, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    // A progress of 0.25 gives -90 degrees, drawn below as an arc from 1440 spanning -1440
    // sixteenths: from the top to the right.
    const double sweep = sweepFor(progress);
    if (sweep != 0) {
        painter.setPen(QPen(progressColor, line, Qt::SolidLine, Qt::FlatCap));
        // A full turn is drawn as a closed ellipse, which has no seam where flat arc ends would
        // meet.
        if (sweep <= -360) {
            painter.drawEllipse(ring);
        } else {
            // Qt's angles run counter-clockwise in 1/16 degree, as the design's do in y-up space.
            painter.drawArc(ring, int(std::lround(startAngle * 16)), int(std::lround(sweep * 16)));
        }
    }
    painter.restore();
}

QImage CircularProgressImageGenerator::generate(double progress, int pixels) const
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the ring leaves its middle and corners
    // unpainted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, QRectF(0, 0, pixels, pixels), progress);
    return image;
}

} // namespace app
