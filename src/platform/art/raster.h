#pragma once

#include <functional>
#include <utility>

#include <QImage>
#include <QQuickItem>

namespace zelmora::platform {

/// What every item that paints itself into an image shares: the pixel density to paint at, one cache of finished
/// images, and the scene-graph node that shows one. All of it works on the software renderer.
namespace raster {

/// The pixels to paint for `size` canvas units in the item's window: one for each pixel of the screen that they cover,
/// however small the window. It follows the window and not the item's own scale, so a tween never causes a repaint.
[[nodiscard]] QSize PixelSize(const QQuickItem& item, QSizeF size);

/// The image stored under `key`, painted on first use, or waited for if `PaintAhead` is painting it. The least
/// recently used images are dropped. A first use takes the image from the `PaintedStore`, if there is one and it
/// holds the image, and otherwise keeps what it paints there; so `key` names all that the image shows.
[[nodiscard]] QImage Cached(const QString& key, const std::function<QImage()>& paint);

/// Which threads paint ahead: pictures and plates on a few of their own, texts on one, since each thread that lays out
/// text loads the fonts that it uses for itself.
enum class PaintingThreads { Pictures, Texts };

/// Starts painting the image for `key` on another thread, unless it is stored or being painted already, for `Cached` to
/// take in the item's next frame; until that frame is synchronised the image is not dropped. `paint` runs away from the
/// item, so it holds by value everything that it reads.
void PaintAhead(const QQuickItem& item, const QString& key, std::function<QImage()> paint,
                PaintingThreads threads = PaintingThreads::Pictures);

/// How many images the threads of `threads` have painted, or read back from the painted store, before their frame asked
/// for them, since the process began.
[[nodiscard]] int PaintedAhead(PaintingThreads threads);
/// How many images the main thread has painted or read back itself: those that nothing painted ahead, and the jobs
/// that no thread had begun by the frame that needed them.
[[nodiscard]] int PaintedInTheFrame();

/// Waits until everything painted ahead is finished, and lets the painters' threads end with what they hold.
void FinishPainting();

/// Writes what the painted store keeps now, rather than at the next quiet moment, and lets go of the images that it
/// alone held. Main thread only.
void WriteKept();

/// Lets go of every image that is kept in memory. What still shows them keeps its own share.
void ForgetPainted();

/// A transparent image to paint on.
[[nodiscard]] QImage Blank(QSize pixels);

/// For `updatePaintNode`: shows `image` over `area`, reusing `node`. A null image shows nothing.
[[nodiscard]] QSGNode* Show(const QQuickItem& item, QSGNode* node, const QImage& image, const QRectF& area);

/// As `Show`, for an image whose pixel columns from `alike.first` up to `alike.second` are all the same: they are
/// stretched across what `area` has to spare, while the columns on either side keep `pixelsPerUnit`. A wide image with
/// an even middle thus needs only a few columns of that middle. Reuses only a node that this made.
[[nodiscard]] QSGNode* ShowStretched(const QQuickItem& item, QSGNode* node, const QImage& image, const QRectF& area,
                                     qreal pixelsPerUnit, std::pair<int, int> alike);

/// The image of `pixels` that `tile` covers when it is repeated from the image's centre.
[[nodiscard]] QImage Tiled(const QImage& tile, QSize pixels);

/// As `Show` for `Tiled(tile, pixels)` over `area`, but with one small texture that the scene graph repeats.
[[nodiscard]] QSGNode* ShowTiled(const QQuickItem& item, QSGNode* node, const QImage& tile, const QRectF& area,
                                 QSize pixels);

/// Calls `slot` of `item` (as "Name()", by default its `update`) when a property that `type` itself declares changes,
/// when it is resized or shown, and when its window is resized.
void RepaintOnChange(QQuickItem& item, const QMetaObject& type, const char* slot = "update()");

/// Calls the slot `slot` (as "Name()") of `object` when a property that `type` itself declares changes.
void ConnectOwnProperties(QObject& object, const QMetaObject& type, const char* slot);

/// Multiplies every pixel by `color`.
void Multiply(QImage& image, QColor color);

/// Takes the colour out of every pixel.
void Desaturate(QImage& image);

}  // namespace raster
}  // namespace zelmora::platform
