#include "platform/art/raster.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <QCache>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/scene/stage.h"

namespace zelmora::platform::raster {
namespace {

constexpr qreal OversampledUpToPixels = 320 * 320;
constexpr int LongestSidePixels = 4096;
constexpr qsizetype CacheBytes = 96 * 1024 * 1024;

std::span<QRgb> PixelsOf(QImage& image) {
  return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

}  // namespace

QSize PixelSize(const QQuickItem& item, QSizeF size) {
  qreal density = 1;
  if (const auto* window = item.window()) {
    density = window->effectiveDevicePixelRatio() * std::min(window->width() / Stage::ReferenceSize.width(),
                                                             window->height() / Stage::ReferenceSize.height());
  }
  size *= density;
  if (density < 1 && size.width() * size.height() <= OversampledUpToPixels) size *= 2;
  const auto side = [](qreal length) {
    return static_cast<int>(std::clamp<qreal>(std::round(length), 1, LongestSidePixels));
  };
  return {side(size.width()), side(size.height())};
}

QImage Cached(const QString& key, const std::function<QImage()>& paint) {
  static QCache<QString, QImage> cache(CacheBytes);
  if (const auto* found = cache.object(key)) return *found;
  QImage image = paint();
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QImage Blank(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QSGNode* Show(const QQuickItem& item, QSGNode* node, const QImage& image, const QRectF& area) {
  if (image.isNull()) {
    delete node;
    return nullptr;
  }
  auto* imageNode = node ? static_cast<QSGImageNode*>(node) : item.window()->createImageNode();
  imageNode->setOwnsTexture(true);
  imageNode->setTexture(item.window()->createTextureFromImage(image));
  imageNode->setFiltering(QSGTexture::Linear);
  imageNode->setSourceRect(image.rect());
  imageNode->setRect(area);
  return imageNode;
}

void ConnectOwnProperties(QObject& object, const QMetaObject& type, const char* slot) {
  const int slotIndex = type.indexOfSlot(slot);
  for (int index = type.propertyOffset(); index < type.propertyCount(); ++index) {
    if (const auto property = type.property(index); property.hasNotifySignal() && property.isWritable()) {
      QMetaObject::connect(&object, property.notifySignalIndex(), &object, slotIndex);
    }
  }
}

void RepaintOnChange(QQuickItem& item, const QMetaObject& type) {
  item.setFlag(QQuickItem::ItemHasContents);
  ConnectOwnProperties(item, type, "update()");
  for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    QObject::connect(&item, signal, &item, &QQuickItem::update);
  }
  const auto follow = [&item](QQuickWindow* window) {
    if (!window) return;
    QObject::connect(window, &QWindow::widthChanged, &item, &QQuickItem::update, Qt::UniqueConnection);
    QObject::connect(window, &QWindow::heightChanged, &item, &QQuickItem::update, Qt::UniqueConnection);
  };
  follow(item.window());
  QObject::connect(&item, &QQuickItem::windowChanged, &item, follow);
}

void Multiply(QImage& image, QColor color) {
  const QRgb by = qPremultiply(color.rgba());
  for (QRgb& pixel : PixelsOf(image)) {
    pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                  qAlpha(pixel) * qAlpha(by) / 255);
  }
}

void Desaturate(QImage& image) {
  for (QRgb& pixel : PixelsOf(image)) {
    const int gray = qGray(pixel);
    pixel = qRgba(gray, gray, gray, qAlpha(pixel));
  }
}

}  // namespace zelmora::platform::raster
