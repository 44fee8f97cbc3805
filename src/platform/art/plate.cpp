/*
 * Plans, paints and shows a plate: a shape with shadow, lip, gradient face, gloss and border. A
 * property change leads through `Repaint` to `updatePolish`, which hands a copy of the properties
 * to `raster` for painting ahead; `updatePaintNode` then asks for the image under the same key.
 * Both take size, box and key from `Planned`, so the key must depend on nothing that changes
 * between them. A wide plate with an even middle is painted narrower and stretched when shown.
 */
#include "platform/art/plate.h"

#include <algorithm>
#include <bit>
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
// `Planned` widens the painted area by this share too, so that the dropped shadow is not cut off
// below.
constexpr qreal ShadowDropShare = 0.4;

QPainterPath StarOutline(const QRectF& box) {
  constexpr int Corners = 16;
  constexpr qreal NotchShare = 0.765;  // Where the sides of two squares, one turned by 45 degrees, cross.
  QPolygonF corners;
  for (int corner = 0; corner < Corners; ++corner) {
    const qreal angle = 2 * std::numbers::pi * corner / Corners;
    const qreal reach = (corner % 2 == 0 ? 1 : NotchShare) / 2;
    // Even corners reach the ellipse inscribed in the box, odd ones stay at the notches, which
    // makes eight tips, the first at the right.
    corners << box.center() + reach * QPointF(box.width() * std::cos(angle), box.height() * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(corners);
  return path;
}

QPainterPath ArchOutline(const QRectF& box, qreal radius) {
  // The crown takes 46 of a box 100 wide and 200 high, but 35 of one 100 by 50, where the height
  // limits it.
  const qreal rise = std::min(box.width() * 0.46, box.height() * 0.7);
  const qreal half = box.width() / 2;
  const auto at = [&](qreal across, qreal down) {
    return QPointF(box.center().x() + across * half, box.top() + down * rise);
  };
  QPainterPath path(at(-1, 1));
  path.cubicTo(at(-1, 0.3), at(-0.2, 0.34), at(0, 0));
  path.cubicTo(at(0.2, 0.34), at(1, 0.3), at(1, 1));
  path.lineTo(box.right(), box.bottom() - radius);
  // Qt counts angles counterclockwise, so the negative sweeps carry the path clockwise round the
  // bottom corners. The left side is drawn when `Outline` closes the path.
  path.arcTo(box.right() - 2 * radius, box.bottom() - 2 * radius, 2 * radius, 2 * radius, 0, -90);
  path.lineTo(box.left() + radius, box.bottom());
  path.arcTo(box.left(), box.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
  return path;
}

QPainterPath CartoucheOutline(const QRectF& box, qreal tip) {
  const qreal half = box.height() / 2;
  // `in` runs from 0 at the point to 1 where the straight edge begins, `down` from -1 at the top
  // to 1 at the bottom.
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
  // An invalid bottom colour means one flat colour, not a gradient.
  if (!bottom.isValid()) return top;
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

QRectF Shrunk(const QRectF& box, qreal by) {
  return box.adjusted(by, by, -by, -by);
}

}  // namespace

/// The plate's properties by value, so that it can be painted on another thread.
class Plate::Look {
 public:
  // A new property that alters the pixels must be copied here by hand, while `CacheKey` finds it
  // through the meta-object.
  explicit Look(const Plate& plate)
      : _shape(plate._shape),
        _radius(plate._radius),
        _color(plate._color),
        _bottomColor(plate._bottomColor),
        _borderWidth(plate._borderWidth),
        _borderColor(plate._borderColor),
        _borderBottomColor(plate._borderBottomColor),
        _lip(plate._lip),
        _lipColor(plate._lipColor),
        _gloss(plate._gloss),
        _inset(plate._inset),
        _shadow(plate._shadow),
        _shadowColor(plate._shadowColor) {}

  [[nodiscard]] QImage Paint(const Layout& layout) const {
    QImage canvas = raster::Blank(layout.Painted);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // The horizontal scale cannot come from the image's width, which may lack the dropped columns.
    // The translation is in units because it follows the scaling: with an area starting at -16 and
    // two pixels a unit, the plate begins at pixel 32.
    painter.scale(layout.PixelsPerUnit, layout.Painted.height() / layout.Area.height());
    painter.translate(-layout.Area.topLeft());
    PaintShadow(painter, layout.Box);
    PaintFace(painter, layout.Box);
    return canvas;
  }

  [[nodiscard]] QPainterPath Outline(const QRectF& box) const;

 private:
  void PaintShadow(QPainter& painter, const QRectF& box) const;
  void PaintFace(QPainter& painter, const QRectF& box) const;

  Shape _shape;
  qreal _radius;
  QColor _color;
  QColor _bottomColor;
  qreal _borderWidth;
  QColor _borderColor;
  QColor _borderBottomColor;
  qreal _lip;
  QColor _lipColor;
  qreal _gloss;
  qreal _inset;
  qreal _shadow;
  QColor _shadowColor;
};

Plate::Plate(QQuickItem* parent) : QQuickItem(parent) {
  raster::RepaintOnChange(*this, staticMetaObject, "Repaint()");
}

// The region inside the border and above the lip, in the item's coordinates and at its full width.
QPainterPath Plate::Face() const {
  return Look(*this).Outline(Shrunk(QRectF(0, 0, width(), height() - _lip), _borderWidth));
}

void Plate::Repaint() {
  update();
  // Painted ahead, as pictures are, so that the plates of a frame are painted side by side.
  polish();
}

void Plate::updatePolish() {
  if (const auto layout = Planned()) {
    // Look and layout are captured by value, since the job may run while the plate changes.
    raster::PaintAhead(*this, layout->Key, [look = Look(*this), layout = *layout] { return look.Paint(layout); });
  }
}

QSGNode* Plate::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  const auto layout = Planned();
  if (!layout) return raster::ShowStretched(*this, node, {}, {}, 1, {});
  const QImage image = raster::Cached(layout->Key, [&] { return Look(*this).Paint(*layout); });
  return raster::ShowStretched(*this, node, image, layout->Area, layout->PixelsPerUnit, layout->Alike);
}

std::optional<Plate::Layout> Plate::Planned() const {
  if (!isVisible() || size().isEmpty()) return std::nullopt;
  // The widest shadow layer reaches `_shadow` outwards and is moved down by 0.4 of it: a shadow of
  // 10 needs 14 below, and gets 16.
  const QRectF area = Shrunk(boundingRect(), -(2 + _shadow * (1 + ShadowDropShare)));
  const QSize pixels = raster::PixelSize(*this, area.size());
  const qreal pixelsPerUnit = pixels.width() / area.width();

  // Between the corners every column of pixels is alike, so a wide plate is painted narrower and its middle stretched.
  constexpr int KeptColumns = 4;
  constexpr int LeastSaving = 8;
  const qreal corner = EvenFrom();
  // At one pixel a unit, a width of 300, a corner of 24 and an area starting at -16 give alike
  // columns from 40 to 292. Of these 248 are dropped, and the columns between 41 and 43 are
  // stretched.
  const int firstAlike = static_cast<int>(std::ceil((corner - area.left()) * pixelsPerUnit));
  const int lastAlike = static_cast<int>(std::floor((width() - corner - area.left()) * pixelsPerUnit));
  int dropped = lastAlike - firstAlike - KeptColumns;
  if (corner < 0 || dropped < LeastSaving) dropped = 0;

  // Whole pixels are dropped, so the right corner keeps its position relative to the pixel grid
  // and looks as it would at full width.
  const QRectF box(0, 0, width() - dropped / pixelsPerUnit, height());
  const QSize painted(pixels.width() - dropped, pixels.height());
  // The stretched columns keep one alike column on either side, so that filtering blends only alike pixels.
  const auto alike = dropped > 0 ? std::pair(firstAlike + 1, firstAlike + KeptColumns - 1) : std::pair(0, 0);
  return Layout{.Area = area,
                .PixelsPerUnit = pixelsPerUnit,
                .Box = box,
                .Painted = painted,
                .Alike = alike,
                .Key = CacheKey(painted, box.size())};
}

qreal Plate::EvenFrom() const {
  // Every outline ends its corners within these bounds, the stroke and the antialiasing included.
  constexpr qreal Margin = 2;
  switch (_shape) {
    case Rounded:
      return std::max<qreal>(0, std::min(_radius, height() / 2)) + _borderWidth + Margin;
    case Cartouche:
      // The points keep their length when the box shrinks, so those of the gloss, inset by the
      // border and 3 more, end furthest in. The 3 must follow the one in `PaintFace`.
      return std::max<qreal>(0, _radius) + 2 * _borderWidth + 3 + Margin;
    case Arch:
    case Star:
      break;
  }
  // These outlines curve or slant across the width, so there is no middle to stretch; `Planned`
  // takes a negative value as that.
  return -1;
}

// Every plate builds its key at each polish and each frame that shows it, so the values go in as the hexadecimal digits
// of their bits: decimal numbers and colour names took nearly twice as long, much of the main thread's share of
// showing plates that are already painted.
QString Plate::CacheKey(QSize pixels, QSizeF size) const {
  QString key = u"plate"_s;
  key.reserve(160);
  const auto add = [&](quint64 bits) {
    key += u' ';
    key += QString::number(bits, 16);
  };
  add(static_cast<quint64>(pixels.width()));
  add(static_cast<quint64>(pixels.height()));
  // This is the narrowed box, so plates that differ only in the width of their even middle can
  // share an image.
  add(std::bit_cast<quint64>(size.width()));
  add(std::bit_cast<quint64>(size.height()));
  // Starting at the offset leaves out inherited properties such as position and opacity, which
  // would split the cache needlessly.
  for (int index = staticMetaObject.propertyOffset(); index < staticMetaObject.propertyCount(); ++index) {
    const QVariant value = staticMetaObject.property(index).read(this);
    if (value.typeId() != QMetaType::QColor) {
      // A type that `QVariant` cannot convert to a number reads as 0 here, and its values would
      // then share a key.
      add(std::bit_cast<quint64>(value.toReal()));
    } else if (const auto color = value.value<QColor>(); color.isValid()) {
      add(color.rgba64());
    } else {
      key += u" -"_s;
    }
  }
  return key;
}

QPainterPath Plate::Look::Outline(const QRectF& box) const {
  QPainterPath path;
  // Corners stay concentric as the box shrinks or grows about the plate, whose left edge is 0: a
  // radius of 20 becomes 17 for a box inset by 3, and 30 for one grown by 10.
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

void Plate::Look::PaintShadow(QPainter& painter, const QRectF& box) const {
  if (_shadow <= 0) return;
  QColor layer = _shadowColor;
  layer.setAlphaF(layer.alphaF() / ShadowLayers);
  for (int index = 1; index <= ShadowLayers; ++index) {
    const qreal share = static_cast<qreal>(index) / ShadowLayers;
    // Squaring the share crowds the layers near the plate: for a shadow of 12 the sixth reaches 3
    // and the last 12, so the shade fades outwards.
    painter.fillPath(Outline(Shrunk(box, -_shadow * share * share)).translated(0, _shadow * ShadowDropShare), layer);
  }
}

void Plate::Look::PaintFace(QPainter& painter, const QRectF& box) const {
  // The lip fills the whole box first; the shorter face then covers all but the strip at the
  // bottom.
  if (_lip > 0) painter.fillPath(Outline(box), _lipColor);
  // A stroke is centred on its path, so half its width is taken off here: a border of 4 then
  // covers 0 to 4 from the edge.
  const QRectF face = Shrunk(box.adjusted(0, 0, 0, -_lip), _borderWidth / 2);
  const QPainterPath outline = Outline(face);
  painter.fillPath(outline, TopToBottom(face, _color, _bottomColor));
  if (_inset > 0) {
    // Only the height of this box matters. Past its end the gradient stays transparent, so the
    // whole outline can be filled.
    painter.fillPath(outline,
                     TopToBottom({face.topLeft(), QSizeF(1, _inset)}, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0)));
  }
  if (_gloss > 0) {
    const QRectF shine = Shrunk(face, _borderWidth / 2 + 3);
    QLinearGradient light(shine.topLeft(), shine.bottomLeft());
    const auto white = [&](qreal share) {
      return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::min<qreal>(1, _gloss * share)));
    };
    // With a gloss of 0.6 the light falls from 0.6 to 0.15 just above the middle, then quickly to
    // nothing, which leaves a visible edge.
    light.setStops({{0, white(1)}, {0.46, white(0.25)}, {0.52, white(0)}});
    painter.fillPath(Outline(shine), light);
  }
  if (_borderWidth > 0) {
    // Stroked last, so that the border lies over the fill, the inset and the gloss.
    painter.strokePath(outline, QPen(TopToBottom(face, _borderColor, _borderBottomColor), _borderWidth, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
  }
}

}  // namespace zelmora::platform
