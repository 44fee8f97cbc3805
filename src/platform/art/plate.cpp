#include "platform/art/plate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QMetaProperty>
#include <QPainter>

#include "platform/art/raster.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

namespace {

constexpr int ShadowLayers = 12;
constexpr qreal ShadowDropShare = 0.4;

QPainterPath StarOutline(const QRectF& box) {
  constexpr int Corners = 16;
  constexpr qreal NotchShare = 0.765;  // Where the sides of two squares, one turned by 45 degrees, cross.
  QPolygonF corners;
  for (int corner = 0; corner < Corners; ++corner) {
    const qreal angle = 2 * std::numbers::pi * corner / Corners;
    const qreal reach = (corner % 2 == 0 ? 1 : NotchShare) / 2;
    corners << box.center() + reach * QPointF(box.width() * std::cos(angle), box.height() * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(corners);
  return path;
}

QPainterPath ArchOutline(const QRectF& box, qreal radius) {
  const qreal rise = std::min(box.width() * 0.46, box.height() * 0.7);
  const qreal half = box.width() / 2;
  const auto at = [&](qreal across, qreal down) {
    return QPointF(box.center().x() + across * half, box.top() + down * rise);
  };
  QPainterPath path(at(-1, 1));
  path.cubicTo(at(-1, 0.3), at(-0.2, 0.34), at(0, 0));
  path.cubicTo(at(0.2, 0.34), at(1, 0.3), at(1, 1));
  path.lineTo(box.right(), box.bottom() - radius);
  path.arcTo(box.right() - 2 * radius, box.bottom() - 2 * radius, 2 * radius, 2 * radius, 0, -90);
  path.lineTo(box.left() + radius, box.bottom());
  path.arcTo(box.left(), box.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
  return path;
}

QPainterPath CartoucheOutline(const QRectF& box, qreal tip) {
  const qreal half = box.height() / 2;
  const auto left = [&](qreal in, qreal down) {
    return QPointF(box.left() + in * tip, box.center().y() + down * half);
  };
  const auto right = [&](qreal in, qreal down) {
    return QPointF(box.right() - in * tip, box.center().y() + down * half);
  };
  QPainterPath path(left(0, 0));
  path.cubicTo(left(0.42, -0.2), left(0.25, -1), left(1, -1));
  path.lineTo(right(1, -1));
  path.cubicTo(right(0.25, -1), right(0.42, -0.2), right(0, 0));
  path.cubicTo(right(0.42, 0.2), right(0.25, 1), right(1, 1));
  path.lineTo(left(1, 1));
  path.cubicTo(left(0.25, 1), left(0.42, 0.2), left(0, 0));
  return path;
}

QBrush TopToBottom(const QRectF& box, QColor top, QColor bottom) {
  if (!bottom.isValid()) return top;
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

QRectF Shrunk(const QRectF& box, qreal by) {
  return box.adjusted(by, by, -by, -by);
}

}  // namespace

Plate::Plate(QQuickItem* parent) : QQuickItem(parent) {
  raster::RepaintOnChange(*this, staticMetaObject);
}

QSGNode* Plate::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  if (!isVisible() || size().isEmpty()) return raster::Show(*this, node, {}, {});
  const QRectF area = Shrunk(boundingRect(), -(2 + _shadow * (1 + ShadowDropShare)));
  const QSize pixels = raster::PixelSize(*this, area.size());
  const QImage image = raster::Cached(CacheKey(pixels), [&] {
    QImage painted = raster::Blank(pixels);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    PaintShadow(painter);
    PaintFace(painter);
    return painted;
  });
  return raster::Show(*this, node, image, area);
}

QString Plate::CacheKey(QSize pixels) const {
  QString key = u"plate %1x%2 %3x%4"_s.arg(pixels.width()).arg(pixels.height()).arg(width()).arg(height());
  for (int index = staticMetaObject.propertyOffset(); index < staticMetaObject.propertyCount(); ++index) {
    const QVariant value = staticMetaObject.property(index).read(this);
    const auto color = value.typeId() == QMetaType::QColor ? value.value<QColor>() : QColor();
    key += u' ';
    key += color.isValid() ? color.name(QColor::HexArgb) : QString::number(value.toReal());
  }
  return key;
}

QPainterPath Plate::Outline(const QRectF& box) const {
  QPainterPath path;
  const qreal radius = std::max<qreal>(0, std::min(_radius - box.left(), std::min(box.width(), box.height()) / 2));
  switch (_shape) {
    case Rounded:
      path.addRoundedRect(box, radius, radius);
      break;
    case Arch:
      path = ArchOutline(box, radius);
      break;
    case Star:
      path = StarOutline(box);
      break;
    case Cartouche:
      path = CartoucheOutline(box, std::min(_radius, box.width() / 2));
      break;
  }
  path.closeSubpath();
  return path;
}

void Plate::PaintShadow(QPainter& painter) const {
  if (_shadow <= 0) return;
  QColor layer = _shadowColor;
  layer.setAlphaF(layer.alphaF() / ShadowLayers);
  for (int index = 1; index <= ShadowLayers; ++index) {
    const qreal share = static_cast<qreal>(index) / ShadowLayers;
    painter.fillPath(Outline(Shrunk(boundingRect(), -_shadow * share * share)).translated(0, _shadow * ShadowDropShare),
                     layer);
  }
}

void Plate::PaintFace(QPainter& painter) const {
  if (_lip > 0) painter.fillPath(Outline(boundingRect()), _lipColor);
  const QRectF face = Shrunk(boundingRect().adjusted(0, 0, 0, -_lip), _borderWidth / 2);
  const QPainterPath outline = Outline(face);
  painter.fillPath(outline, TopToBottom(face, _color, _bottomColor));
  if (_inset > 0) {
    painter.fillPath(outline,
                     TopToBottom({face.topLeft(), QSizeF(1, _inset)}, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
  }
  if (_gloss > 0) {
    const QRectF shine = Shrunk(face, _borderWidth / 2 + 3);
    QLinearGradient light(shine.topLeft(), shine.bottomLeft());
    const auto white = [&](qreal share) {
      return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::min<qreal>(1, _gloss * share)));
    };
    light.setStops({{0, white(1)}, {0.46, white(0.25)}, {0.52, white(0)}});
    painter.fillPath(Outline(shine), light);
  }
  if (_borderWidth > 0) {
    painter.strokePath(outline, QPen(TopToBottom(face, _borderColor, _borderBottomColor), _borderWidth, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
  }
}

}  // namespace zelmora::platform
