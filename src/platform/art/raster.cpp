#include "platform/art/raster.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <span>
#include <vector>

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/scene/stage.h"

namespace zelmora::platform::raster {
namespace {

constexpr qreal OversampledUpToPixels = 320 * 320;
constexpr int LongestSidePixels = 4096;
constexpr qsizetype SpareBytes = 4 * 1024 * 1024;

/// The threads that paint ahead. They belong to the application, which waits for them before it lets go of anything
/// that painting uses.
QThreadPool& Painters() {
  static QPointer<QThreadPool> pool;
  if (!pool) {
    pool = new QThreadPool(QCoreApplication::instance());
    qAddPostRoutine([] {
      if (pool) pool->waitForDone();
    });
  }
  return *pool;
}

/// Every image that something still shows or is about to show, and of the others the most recently used, up to
/// `SpareBytes`.
class ImageCache {
 public:
  QImage Get(const QString& key, const std::function<QImage()>& paint) {
    _isSynchronising = true;
    if (const auto found = _places.constFind(key); found != _places.cend()) {
      _entries.splice(_entries.begin(), _entries, *found);
      Entry& entry = _entries.front();
      entry.IsAwaited = false;
      if (entry.Painting.isValid()) TakePainted(entry);
    } else {
      _entries.push_front({key, paint()});
      _places.insert(key, _entries.begin());
      DropSpares();
    }
    return _entries.front().Image;
  }

  void PaintAhead(const QString& key, std::function<QImage()> paint) {
    // The frame that the last images were painted ahead for has been synchronised, so what it did not take is spare.
    if (std::exchange(_isSynchronising, false)) {
      for (Entry& entry : _entries) entry.IsAwaited = false;
    }
    if (const auto found = _places.constFind(key); found != _places.cend()) {
      _entries.splice(_entries.begin(), _entries, *found);
      _entries.front().IsAwaited = true;
      return;
    }
    _entries.push_front({key, {}, QtConcurrent::run(&Painters(), std::move(paint)), true});
    _places.insert(key, _entries.begin());
    DropSpares();
  }

 private:
  struct Entry {
    QString Key;
    QImage Image;
    /// Until it is taken, the image that another thread paints.
    QFuture<QImage> Painting;
    /// Painted ahead for the coming frame, so not to be dropped before it.
    bool IsAwaited = false;
  };

  /// Waits for the painting if it has not finished, or paints it on this thread if it has not begun.
  static void TakePainted(Entry& entry) {
    entry.Image = entry.Painting.result();
    entry.Painting = {};
  }

  void DropSpares() {
    qsizetype spare = 0;
    for (auto entry = std::next(_entries.begin()); entry != _entries.end();) {
      if (entry->IsAwaited || (entry->Painting.isValid() && !entry->Painting.isFinished())) {
        ++entry;
        continue;
      }
      if (entry->Painting.isValid()) TakePainted(*entry);
      if (entry->Image.isDetached() && (spare += entry->Image.sizeInBytes()) > SpareBytes) {
        _places.remove(entry->Key);
        entry = _entries.erase(entry);
      } else {
        ++entry;
      }
    }
  }

  std::list<Entry> _entries;
  QHash<QString, std::list<Entry>::iterator> _places;
  bool _isSynchronising = false;
};

ImageCache& TheCache() {
  static ImageCache cache;
  return cache;
}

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
  return TheCache().Get(key, paint);
}

void PaintAhead(const QString& key, std::function<QImage()> paint) {
  TheCache().PaintAhead(key, std::move(paint));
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

QSGNode* ShowStretched(const QQuickItem& item, QSGNode* node, const QImage& image, const QRectF& area,
                       qreal pixelsPerUnit, std::pair<int, int> alike) {
  if (image.isNull()) {
    delete node;
    return nullptr;
  }
  const auto [from, to] = alike;
  const qreal height = image.height();
  const qreal leftEdge = area.left() + from / pixelsPerUnit;
  const qreal rightEdge = area.right() - (image.width() - to) / pixelsPerUnit;
  std::vector<std::pair<QRectF, QRectF>> slices;
  if (from < to) {
    slices = {{{0, 0, qreal(from), height}, {area.left(), area.top(), leftEdge - area.left(), area.height()}},
              {{qreal(from), 0, qreal(to - from), height}, {leftEdge, area.top(), rightEdge - leftEdge, area.height()}},
              {{qreal(to), 0, qreal(image.width() - to), height},
               {rightEdge, area.top(), area.right() - rightEdge, area.height()}}};
  } else {
    slices = {{image.rect(), area}};
  }

  // The last slice owns the shared texture. The renderer reads the textures of all slices whenever one changes, so
  // the owner is the last to let go of the old one: in this loop, and when the node is destroyed. A node whose slices
  // change in number is made anew, since the renderer places only a whole new node.
  const int count = static_cast<int>(slices.size());
  if (node && node->childCount() != count) {
    delete node;
    node = nullptr;
  }
  const bool isNew = !node;
  if (isNew) node = new QSGNode;
  QSGTexture* texture = item.window()->createTextureFromImage(image);
  for (int index = 0; index < count; ++index) {
    auto* slice = isNew ? item.window()->createImageNode() : static_cast<QSGImageNode*>(node->childAtIndex(index));
    slice->setOwnsTexture(index == count - 1);
    slice->setTexture(texture);
    slice->setFiltering(QSGTexture::Linear);
    slice->setSourceRect(slices[index].first);
    slice->setRect(slices[index].second);
    if (isNew) node->appendChildNode(slice);
  }
  return node;
}

void ConnectOwnProperties(QObject& object, const QMetaObject& type, const char* slot) {
  const int slotIndex = type.indexOfSlot(slot);
  for (int index = type.propertyOffset(); index < type.propertyCount(); ++index) {
    if (const auto property = type.property(index); property.hasNotifySignal() && property.isWritable()) {
      QMetaObject::connect(&object, property.notifySignalIndex(), &object, slotIndex);
    }
  }
}

void RepaintOnChange(QQuickItem& item, const QMetaObject& type, const char* slot) {
  item.setFlag(QQuickItem::ItemHasContents);
  ConnectOwnProperties(item, type, slot);
  const QMetaMethod repaint = type.method(type.indexOfSlot(slot));
  for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    QObject::connect(&item, QMetaMethod::fromSignal(signal), &item, repaint);
  }
  const auto follow = [&item, repaint](QQuickWindow* window) {
    if (!window) return;
    for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged}) {
      QObject::connect(window, QMetaMethod::fromSignal(signal), &item, repaint, Qt::UniqueConnection);
    }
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
