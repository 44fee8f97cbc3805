#include "platform/art/picture.h"

#include <cmath>

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "platform/art/picture_content.h"
#include "platform/art/raster.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

namespace {

QString DrawingPath(const QString& source) {
  return u":/art/"_s + source + u".svg"_s;
}

// Reads only the root element: most pictures of a screen are hidden and never need their drawing parsed.
QSizeF ReadNaturalSize(const QString& source) {
  QFile file(DrawingPath(source));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  xml.readNextStartElement();
  const auto attributes = xml.attributes();
  const auto box = attributes.value(u"viewBox"_s).split(u' ', Qt::SkipEmptyParts);
  if (box.size() == 4) return {box[2].toDouble(), box[3].toDouble()};
  return {attributes.value(u"width"_s).toDouble(), attributes.value(u"height"_s).toDouble()};
}

QSizeF NaturalSize(const QString& source) {
  static QHash<QString, QSizeF> sizes;
  auto found = sizes.constFind(source);
  if (found == sizes.cend()) found = sizes.insert(source, ReadNaturalSize(source));
  return *found;
}

QRectF CentredIn(QSizeF size, QSizeF frame) {
  return {QPointF((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2), size};
}

void EraseUnsweptPart(QImage& image, qreal share) {
  const QRectF bounds = image.rect();
  const qreal reach = bounds.width() + bounds.height();
  QPainterPath unswept(bounds.center());
  unswept.arcTo(bounds.adjusted(-reach, -reach, reach, reach), 90, std::copysign(360 * (1 - std::abs(share)), share));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.fillPath(unswept, Qt::black);
}

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  raster::RepaintOnChange(*this, staticMetaObject);
}

bool Picture::Exists(const QString& source) {
  return !NaturalSize(source).isEmpty();
}

void Picture::SetSource(const QString& source) {
  if (source == _source) return;
  _source = source;
  _naturalSize = source.isEmpty() ? QSizeF() : NaturalSize(source);
  if (!_naturalSize.isEmpty()) {
    setImplicitSize(_naturalSize.width(), _naturalSize.height());
  } else if (!source.isEmpty()) {
    qWarning("There is no picture named '%s'.", qUtf8Printable(source));
  }
  Q_EMIT sourceChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  if (!isVisible() || _naturalSize.isEmpty() || size().isEmpty() || _fillAmount == 0) {
    return raster::Show(*this, node, {}, {});
  }
  const QRectF area = PaintedArea();
  const QSize pixels = raster::PixelSize(*this, area.size() * _detail);
  const QString key =
      u"%1 %2x%3 %4 %5"_s.arg(_source).arg(pixels.width()).arg(pixels.height()).arg(_fillMode).arg(_tileSize);
  QImage image;
  if (_mirrored || _flat || _grayscale || _color != Qt::white) {
    // The plain drawing is not kept beside the changed one, which is all that shows.
    const QString look = u" %1 %2%3%4"_s.arg(_color.rgba()).arg(_mirrored).arg(_flat).arg(_grayscale);
    image = raster::Cached(key + look, [&] { return WithEffects(Rasterise(pixels)); });
  } else {
    image = raster::Cached(key, [&] { return Rasterise(pixels); });
  }
  if (std::abs(_fillAmount) < 1) EraseUnsweptPart(image, _fillAmount);
  return raster::Show(*this, node, image, area);
}

QRectF Picture::PaintedArea() const {
  return _fillMode == Fit ? CentredIn(_naturalSize.scaled(size(), Qt::KeepAspectRatio), size()) : boundingRect();
}

QImage Picture::Rasterise(QSize pixels) const {
  QSvgRenderer drawing(DrawingPath(_source));
  QImage image = raster::Blank(pixels);
  QPainter painter(&image);
  if (_fillMode == Tile) {
    const QSizeF tileSize = _naturalSize * (_tileSize / _naturalSize.width()) * (pixels.width() / width());
    QImage tile = raster::Blank(tileSize.toSize().expandedTo({1, 1}));
    QPainter tilePainter(&tile);
    drawing.render(&tilePainter);
    tilePainter.end();
    painter.setBrushOrigin(image.rect().center());
    painter.fillRect(image.rect(), QBrush(tile));
  } else if (_fillMode == Fill) {
    drawing.render(&painter, CentredIn(_naturalSize.scaled(pixels, Qt::KeepAspectRatioByExpanding), pixels));
  } else {
    drawing.render(&painter);
  }
  return image;
}

QImage Picture::WithEffects(QImage image) const {
  if (_mirrored) image.mirror(true, false);
  if (_flat) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), _color);
  } else if (_color.rgba() != qRgb(255, 255, 255)) {
    raster::Multiply(image, _color);
  }
  if (_grayscale) raster::Desaturate(image);
  return image;
}

PictureContent PictureContent::Of(const QString& source) {
  constexpr qreal UnitsPerProbePixel = 4;
  const QSizeF size = NaturalSize(source);
  if (size.isEmpty()) return {};
  QImage probe = raster::Blank((size / UnitsPerProbePixel).toSize().expandedTo({1, 1}));
  QPainter painter(&probe);
  QSvgRenderer(DrawingPath(source)).render(&painter);
  painter.end();

  QRect painted;
  for (int y = 0; y < probe.height(); ++y) {
    for (int x = 0; x < probe.width(); ++x) {
      if (qAlpha(probe.pixel(x, y)) > 0) painted |= QRect(x, y, 1, 1);
    }
  }
  const auto toUnits = QTransform::fromScale(size.width() / probe.width(), size.height() / probe.height());
  return {size, toUnits.mapRect(QRectF(painted))};
}

}  // namespace zelmora::platform
