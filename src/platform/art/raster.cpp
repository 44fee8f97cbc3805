#include "platform/art/raster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <list>
#include <malloc.h>
#include <span>
#include <vector>

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/art/painted_store.h"
#include "platform/assets/assets.h"
#include "platform/scene/stage.h"

namespace zelmora::platform::raster {
namespace {

constexpr int LongestSidePixels = 4096;
constexpr qsizetype SpareBytes = 4 * 1024 * 1024;
// An image that the store holds is read back in a small part of the time that painting it takes.
constexpr qsizetype SpareBytesBesideStore = 256 * 1024;
constexpr std::chrono::milliseconds QuietBeforeTrimming(500);

/// The pools of threads that paint ahead, by `PaintingThreads`. They belong to the application, which waits for them
/// before it lets go of anything that painting uses.
std::array<QPointer<QThreadPool>, 2> pools;

/// The images painted or read back on a thread of each pool before their frame asked for them, and those that the main
/// thread painted or read back itself.
std::array<std::atomic<int>, 2> paintedAhead;
std::atomic<int> paintedInTheFrame;

/// Counts where a job ran: a job that no thread had begun by its frame is run by the frame itself.
void CountPainting(PaintingThreads threads) {
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
    ++paintedInTheFrame;
  } else {
    ++paintedAhead.at(static_cast<std::size_t>(threads));
  }
}

void WaitForPainters() {
  for (const auto& pool : pools) {
    if (pool) pool->waitForDone();
  }
}

QThreadPool& Pool(PaintingThreads threads) {
  auto& pool = pools.at(static_cast<std::size_t>(threads));
  if (!pool) {
    pool = new QThreadPool(QCoreApplication::instance());
    // Each thread keeps caches of its own, a mebibyte or more, while it lives; a few threads do most of the good. A
    // thread that lays out text loads the fonts that it uses for itself, with their glyphs, so texts have one.
    constexpr int MostPainters = 4;
    pool->setMaxThreadCount(threads == PaintingThreads::Texts ? 1
                                                              : std::min(MostPainters, QThread::idealThreadCount()));
    qAddPostRoutine(WaitForPainters);
  }
  return *pool;
}

/// The threads that paint pictures and plates.
QThreadPool& Painters() {
  return Pool(PaintingThreads::Pictures);
}

/// What `paint` paints, or what the store kept of it in an earlier run; what is painted is kept there for the next.
/// Runs on any thread.
QImage FoundOrPainted(PaintedStore* store, const QString& key, const std::function<QImage()>& paint) {
  if (!store) return paint();
  if (auto found = store->Find(key)) return *std::move(found);
  QImage image = paint();
  store->Keep(key, image);
  return image;
}

/// The same on a painter's thread. The last job of a batch lets go of the asset bundle's pages that the drawings were
/// read from: at a table painting seldom rests long enough for the quiet moment, yet each batch (a deal, a trick)
/// ends, and the next reads its drawings back from the system's file cache.
QImage PaintedByPainter(PaintedStore* store, const QString& key, const std::function<QImage()>& paint) {
  QImage image = FoundOrPainted(store, key, paint);
  // This job is still counted as active.
  if (Painters().activeThreadCount() <= 1) ReleaseAssetPages();
  return image;
}

/// Every image that something still shows or is about to show, and of the others the most recently used, up to
/// `SpareBytes`, or fewer while a store keeps them on disk.
class ImageCache {
 public:
  QImage Get(const QString& key, const std::function<QImage()>& paint) {
    if (const auto found = _places.constFind(key); found != _places.cend()) {
      _entries.splice(_entries.begin(), _entries, *found);
      Entry& entry = _entries.front();
      entry.IsAwaited = false;
      if (entry.Painting.isValid()) TakePainted(entry);
    } else {
      ++paintedInTheFrame;
      _entries.push_front({key, FoundOrPainted(PaintedStore::CurrentOrNull(), key, paint)});
      _hasPainted = true;
      _places.insert(key, _entries.begin());
      DropSpares();
    }
    return _entries.front().Image;
  }

  void PaintAhead(QQuickWindow& window, const QString& key, std::function<QImage()> paint, PaintingThreads threads) {
    Follow(window);
    _isAwaiting = true;
    if (const auto found = _places.constFind(key); found != _places.cend()) {
      _entries.splice(_entries.begin(), _entries, *found);
      _entries.front().IsAwaited = true;
      return;
    }
    // Texts read nothing from the asset bundle.
    auto findOrPaint = [store = PaintedStore::CurrentOrNull(), key, paint = std::move(paint), threads] {
      CountPainting(threads);
      return threads == PaintingThreads::Texts ? FoundOrPainted(store, key, paint)
                                               : PaintedByPainter(store, key, paint);
    };
    _entries.push_front({key, {}, QtConcurrent::run(&Pool(threads), std::move(findOrPaint)), true});
    _hasPainted = true;
    _places.insert(key, _entries.begin());
    DropSpares();
  }

  /// An image that the store is still to write is shared with it, so it is not counted as spare until it is written.
  void DropSparesOnceWritten() { DropSpares(); }

  /// Only once nothing is being painted.
  void Clear() {
    _entries.clear();
    _places.clear();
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

  /// Once a frame is synchronised, what was painted ahead for it and not taken is spare.
  void Follow(QQuickWindow& window) {
    if (_windows.contains(&window)) return;
    _windows.insert(&window);
    QObject::connect(&window, &QObject::destroyed, [this, &window] { _windows.remove(&window); });
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window, [this] { EndFrame(); }, Qt::DirectConnection);
  }

  void EndFrame() {
    if (std::exchange(_isAwaiting, false)) {
      for (Entry& entry : _entries) entry.IsAwaited = false;
      DropSpares();
    }
    if (std::exchange(_hasPainted, false)) WhenQuiet();
  }

  /// Once painting has been quiet for a while, writes what the store keeps, gives back free pages, and lets go of the
  /// pages of the asset bundle that the drawings were read from. The painters' threads parse their drawings in heaps
  /// that would keep the most that they ever held; trimming locks every heap in turn, the main thread's too, so it is
  /// not done in a frame that paints. Writing waits too, so that a start is not slowed by what the next one will read.
  /// Once the entries are written, the images that nothing shows any more are let go of on the main thread.
  void WhenQuiet() {
    static QPointer<QTimer> quiet;
    if (!quiet) {
      quiet = new QTimer(&Painters());
      quiet->setSingleShot(true);
      quiet->setInterval(QuietBeforeTrimming);
      QObject::connect(quiet, &QTimer::timeout, [this] {
        // The store waits for the painters' threads before it ends.
        Painters().start([this, store = PaintedStore::CurrentOrNull()] {
          if (store && store->WriteKept()) {
            QMetaObject::invokeMethod(&Painters(), [this] { DropSparesOnceWritten(); }, Qt::QueuedConnection);
          }
#ifdef __GLIBC__
          malloc_trim(0);
#endif
          ReleaseAssetPages();
        });
      });
    }
    quiet->start();
  }

  /// Waits for the painting if it has not finished, or paints it on this thread if it has not begun.
  static void TakePainted(Entry& entry) {
    entry.Image = entry.Painting.result();
    entry.Painting = {};
  }

  void DropSpares() {
    const qsizetype kept = PaintedStore::CurrentOrNull() ? SpareBytesBesideStore : SpareBytes;
    qsizetype spare = 0;
    for (auto entry = std::next(_entries.begin()); entry != _entries.end();) {
      if (entry->IsAwaited || (entry->Painting.isValid() && !entry->Painting.isFinished())) {
        ++entry;
        continue;
      }
      if (entry->Painting.isValid()) TakePainted(*entry);
      if (entry->Image.isDetached() && (spare += entry->Image.sizeInBytes()) > kept) {
        _places.remove(entry->Key);
        entry = _entries.erase(entry);
      } else {
        ++entry;
      }
    }
  }

  std::list<Entry> _entries;
  QHash<QString, std::list<Entry>::iterator> _places;
  QSet<const QQuickWindow*> _windows;
  bool _isAwaiting = false;
  bool _hasPainted = false;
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
  const auto side = [](qreal length) {
    return static_cast<int>(std::clamp<qreal>(std::round(length), 1, LongestSidePixels));
  };
  return {side(size.width()), side(size.height())};
}

QImage Cached(const QString& key, const std::function<QImage()>& paint) {
  return TheCache().Get(key, paint);
}

void PaintAhead(const QQuickItem& item, const QString& key, std::function<QImage()> paint, PaintingThreads threads) {
  if (item.window()) TheCache().PaintAhead(*item.window(), key, std::move(paint), threads);
}

int PaintedAhead(PaintingThreads threads) {
  return paintedAhead.at(static_cast<std::size_t>(threads));
}

int PaintedInTheFrame() {
  return paintedInTheFrame;
}

void FinishPainting() {
  // Once they are done, the pools also end their threads.
  WaitForPainters();
}

void WriteKept() {
  FinishPainting();
  if (auto* store = PaintedStore::CurrentOrNull()) store->WriteKept();
  TheCache().DropSparesOnceWritten();
}

void ForgetPainted() {
  FinishPainting();
  TheCache().Clear();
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

namespace {

/// Shows parts of one image, each a source rectangle in its pixels and the rectangle of the item that it covers.
QSGNode* ShowSlices(const QQuickItem& item, QSGNode* node, const QImage& image,
                    const std::vector<std::pair<QRectF, QRectF>>& slices) {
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

/// The starts of the tiles of `length` pixels that cover 0 to `extent`, one of them at `origin`.
std::vector<int> TileStarts(int origin, int length, int extent) {
  std::vector<int> starts;
  for (int start = origin - (origin + length - 1) / length * length; start < extent; start += length) {
    starts.push_back(start);
  }
  return starts;
}

}  // namespace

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
  if (from >= to) return ShowSlices(item, node, image, {{image.rect(), area}});
  return ShowSlices(
      item, node, image,
      {{{0, 0, qreal(from), height}, {area.left(), area.top(), leftEdge - area.left(), area.height()}},
       {{qreal(from), 0, qreal(to - from), height}, {leftEdge, area.top(), rightEdge - leftEdge, area.height()}},
       {{qreal(to), 0, qreal(image.width() - to), height},
        {rightEdge, area.top(), area.right() - rightEdge, area.height()}}});
}

QImage Tiled(const QImage& tile, QSize pixels) {
  QImage image = Blank(pixels);
  QPainter painter(&image);
  painter.setBrushOrigin(image.rect().center());
  painter.fillRect(image.rect(), QBrush(tile));
  return image;
}

QSGNode* ShowTiled(const QQuickItem& item, QSGNode* node, const QImage& tile, const QRectF& area, QSize pixels) {
  if (tile.isNull() || pixels.isEmpty()) {
    delete node;
    return nullptr;
  }
  const QPoint origin = QRect(QPoint(), pixels).center();
  const qreal unitsPerPixelAcross = area.width() / pixels.width();
  const qreal unitsPerPixelDown = area.height() / pixels.height();
  std::vector<std::pair<QRectF, QRectF>> slices;
  for (const int top : TileStarts(origin.y(), tile.height(), pixels.height())) {
    for (const int left : TileStarts(origin.x(), tile.width(), pixels.width())) {
      const QRect covered = QRect(QPoint(left, top), tile.size()) & QRect(QPoint(), pixels);
      slices.emplace_back(
          QRectF(covered.translated(-left, -top)),
          QRectF(area.left() + covered.left() * unitsPerPixelAcross, area.top() + covered.top() * unitsPerPixelDown,
                 covered.width() * unitsPerPixelAcross, covered.height() * unitsPerPixelDown));
    }
  }
  return ShowSlices(item, node, tile, slices);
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
