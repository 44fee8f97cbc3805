#include "platform/art/picture.h"

#include <cmath>
#include <utility>

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSGNode>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "platform/art/painted_store.h"
#include "platform/art/picture_content.h"
#include "platform/art/raster.h"
#include "platform/log.h"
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

/// Names the drawing's content, so that an image kept from a run with other art is never taken for this one's. Each
/// drawing that a screen shows is read for it once in a run, on the main thread, so the digest is one made for speed.
QString DrawingDigest(const QString& source) {
  static QHash<QString, QString> digests;
  auto found = digests.constFind(source);
  if (found == digests.cend()) {
    QFile file(DrawingPath(source));
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    constexpr int DigestLength = 16;
    const QString digest = u"%1"_s.arg(PaintedStore::Digest(content), DigestLength, 16, QChar(u'0'));
    found = digests.insert(source, digest);
  }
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

/// Everything that the image depends on, by value, so that it can be painted on another thread.
struct Picture::Look {
  QString Source;
  QString Digest;
  QSizeF NaturalSize;
  QSize Pixels;
  qreal Width = 0;
  FillMode Mode = Fit;
  qreal TileSize = 0;
  QColor Color;
  bool Flat = false;
  bool Grayscale = false;
  bool Mirrored = false;

  [[nodiscard]] bool HasEffects() const { return Mirrored || Flat || Grayscale || Color != Qt::white; }

  /// Under `Tile` the image is one tile, which is repeated where it is shown, and a mirrored picture is mirrored
  /// after the tiles have been laid out.
  [[nodiscard]] QString Key() const {
    const QSize painted = Mode == Tile ? TilePixels() : Pixels;
    QString key = u"%1 %2 %3x%4 %5"_s.arg(Source, Digest).arg(painted.width()).arg(painted.height()).arg(Mode);
    // The plain drawing is not kept beside the changed one, which is all that shows.
    if (HasEffects()) key += u" %1 %2%3%4"_s.arg(Color.rgba()).arg(Mirrored && Mode != Tile).arg(Flat).arg(Grayscale);
    return key;
  }

  [[nodiscard]] QImage Paint() const {
    QImage image = Rasterise();
    return HasEffects() ? WithEffects(std::move(image)) : image;
  }

  [[nodiscard]] QSize TilePixels() const {
    return (NaturalSize * (TileSize / NaturalSize.width()) * (Pixels.width() / Width)).toSize().expandedTo({1, 1});
  }

 private:
  [[nodiscard]] QImage Rasterise() const {
    QSvgRenderer drawing(DrawingPath(Source));
    QImage image = raster::Blank(Mode == Tile ? TilePixels() : Pixels);
    QPainter painter(&image);
    if (Mode == Fill) {
      drawing.render(&painter, CentredIn(NaturalSize.scaled(Pixels, Qt::KeepAspectRatioByExpanding), Pixels));
    } else {
      drawing.render(&painter);
    }
    return image;
  }

  [[nodiscard]] QImage WithEffects(QImage image) const {
    if (Mirrored && Mode != Tile) image.mirror(true, false);
    if (Flat) {
      QPainter painter(&image);
      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
      painter.fillRect(image.rect(), Color);
    } else if (Color.rgba() != qRgb(255, 255, 255)) {
      raster::Multiply(image, Color);
    }
    if (Grayscale) raster::Desaturate(image);
    return image;
  }
};

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  raster::RepaintOnChange(*this, staticMetaObject, "Repaint()");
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
    qCWarning(EngineLog, "There is no picture named '%s'.", qUtf8Printable(source));
  }
  Q_EMIT sourceChanged();
}

void Picture::Repaint() {
  update();
  // The drawing is painted ahead, before the frame's synchronisation, so that the pictures of a frame are painted side
  // by side rather than one after the other.
  polish();
}

void Picture::updatePolish() {
  if (const auto look = CurrentLook()) raster::PaintAhead(*this, look->Key(), [look = *look] { return look.Paint(); });
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  const auto look = CurrentLook();
  if (!look) return raster::Show(*this, node, {}, {});
  QImage image = raster::Cached(look->Key(), [&] { return look->Paint(); });
  const bool sweeps = std::abs(_fillAmount) < 1;
  const bool showsTiles = look->Mode == Tile && !sweeps && !look->Mirrored;
  // The two kinds of node are not interchangeable.
  if (std::exchange(_showsTiles, showsTiles) != showsTiles) {
    delete node;
    node = nullptr;
  }
  if (showsTiles) return raster::ShowTiled(*this, node, image, PaintedArea(), look->Pixels);
  if (look->Mode == Tile) {
    image = raster::Tiled(image, look->Pixels);
    if (look->Mirrored) image.mirror(true, false);
  }
  if (sweeps) EraseUnsweptPart(image, _fillAmount);
  return raster::Show(*this, node, image, PaintedArea());
}

std::optional<Picture::Look> Picture::CurrentLook() const {
  if (!isVisible() || _naturalSize.isEmpty() || size().isEmpty() || _fillAmount == 0) return std::nullopt;
  return Look{.Source = _source,
              .Digest = DrawingDigest(_source),
              .NaturalSize = _naturalSize,
              .Pixels = raster::PixelSize(*this, PaintedArea().size() * _detail),
              .Width = width(),
              .Mode = _fillMode,
              .TileSize = _tileSize,
              .Color = _color,
              .Flat = _flat,
              .Grayscale = _grayscale,
              .Mirrored = _mirrored};
}

QRectF Picture::PaintedArea() const {
  return _fillMode == Fit ? CentredIn(_naturalSize.scaled(size(), Qt::KeepAspectRatio), size()) : boundingRect();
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
