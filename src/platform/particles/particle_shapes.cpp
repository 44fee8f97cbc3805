/*
 * Paints one particle into a transparent square image, either as a shape built from gradients and
 * outlines or from an SVG in the resources. Shapes use unit coordinates that the painter maps to
 * pixels, so the same numbers serve any side length.
 */
#include "platform/particles/particle_shapes.h"

#include <numbers>

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "platform/log.h"

namespace zelmora::platform {
namespace {

// Shapes are drawn in a square from -1 to 1.
constexpr QRectF ParticleBox(-1, -1, 2, 2);

QImage EmptyParticle(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QColor Faded(QColor color, float share) {
  color.setAlphaF(color.alphaF() * share);
  return color;
}

// Beyond its last stop the gradient goes on in that stop's colour, so the stops must end
// transparent, or the square's corners would be filled.
void DrawHalo(QPainter& painter, const QGradientStops& stops) {
  QRadialGradient gradient({}, 1);
  gradient.setStops(stops);
  painter.fillRect(ParticleBox, gradient);
}

QPainterPath StarOutline(int points, double innerRadius) {
  QPainterPath path({0, -1});
  // With 4 points the corners lie 45 degrees apart, clockwise from the top: odd ones at the inner
  // radius, even ones on the unit circle.
  for (int corner = 1; corner <= 2 * points; ++corner) {
    const double radians = std::numbers::pi * corner / points;
    path.lineTo(QPointF(std::sin(radians), -std::cos(radians)) * (corner % 2 == 0 ? 1 : innerRadius));
  }
  return path;
}

}  // namespace

QImage DrawParticle(Particles::Shape shape, const QColor& color, int side) {
  QImage image = EmptyParticle(side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The translation applies to a point first: at side 64, (-1, -1) lands on pixel (0, 0) and (1,
  // 1) on (64, 64).
  painter.scale(side / 2.0, side / 2.0);
  painter.translate(1, 1);

  const QColor clear = Faded(color, 0);
  const QColor bright = color.lighter(150);
  switch (shape) {
    case Particles::Sparkle:
      DrawHalo(painter, {{0, Faded(color, 0.6F)}, {0.7, clear}});
      painter.fillPath(StarOutline(4, 0.24), color);
      DrawHalo(painter, {{0, Qt::white}, {0.3, Faded(Qt::white, 0)}});
      break;
    case Particles::Glow:
      DrawHalo(painter, {{0, bright}, {0.25, Faded(color, 0.85F)}, {0.6, Faded(color, 0.22F)}, {1, clear}});
      break;
    case Particles::Star:
      painter.fillPath(StarOutline(8, 0.72), color);
      painter.scale(0.5, 0.5);
      painter.fillPath(StarOutline(8, 0.72), bright);
      break;
    case Particles::Confetti:
      painter.fillRect(QRectF(-0.45, -0.85, 0.9, 1.7), color);
      break;
    case Particles::Ring:
      DrawHalo(painter, {{0.6, clear}, {0.86, Faded(color, 0.6F)}, {0.93, bright}, {1, clear}});
      break;
  }
  return image;
}

QImage DrawParticle(const QString& picture, int side) {
  QImageReader reader(QStringLiteral(":/art/%1.svg").arg(picture));
  // Art of 100 by 50 at side 64 is read at 64 by 32, then drawn 16 pixels down to centre it.
  reader.setScaledSize(reader.size().scaled(side, side, Qt::KeepAspectRatio));
  const QImage art = reader.read();
  if (art.isNull()) qCWarning(EngineLog) << "No picture for particles:" << picture;
  QImage image = EmptyParticle(side);
  QPainter(&image).drawImage((side - art.width()) / 2, (side - art.height()) / 2, art);
  return image;
}

}  // namespace zelmora::platform
