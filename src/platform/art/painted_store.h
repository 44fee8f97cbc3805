#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/ambient.h"

namespace zelmora::platform {

/// The images that an earlier run painted, kept on disk, so that a usual start paints none of what it painted before.
/// An entry holds the premultiplied pixels as they lie in memory, behind a header that names its key and its build and
/// a checksum of the pixels; it is read straight into an image, with nothing to decode. An entry that is cut, damaged,
/// written by another build or kept under another key reads as absent, so the store never changes what is shown: at
/// worst the picture is painted again.
///
/// While it exists, the painted images of `raster` are looked up here before they are painted, and kept here after.
/// Its calls are safe from any thread.
class PaintedStore : public Ambient<PaintedStore> {
 public:
  static constexpr qint64 DefaultMostBytes = qint64(64) << 20;
  /// Images are painted at the window's density, so what a start paints grows with the window's pixels: one sign-in
  /// keeps about 40 bytes for each, and the bound leaves room for three.
  static constexpr qint64 MostBytesPerWindowPixel = 128;
  static constexpr std::chrono::seconds DefaultKeepingTime{30};

  /// What paints the images, besides the program: each part changes the pixels of some image when it changes.
  struct Painters {
    /// The build identifier that the linker wrote into the program.
    QByteArray Program;
    /// Each loaded shared object that draws pictures or texts (Qt's, and the libraries of fonts, shaping and images),
    /// by its name and the build identifier that its linker wrote, or else its path, size and change time.
    QList<QByteArray> Libraries;
    /// Each font file that the game's families name, by its path, size and change time.
    QList<QByteArray> Fonts;
  };

  /// Keeps its entries in a folder of `folder` named after `build`, and removes the folders of other builds. The
  /// folder is the owner's alone; it is not used when it is a link, or not a folder, or cannot be made.
  PaintedStore(const QString& folder, const QByteArray& build, qint64 mostBytes = DefaultMostBytes,
               std::chrono::steady_clock::duration keepingTime = DefaultKeepingTime);
  /// Waits for the painters' threads, writes what is still to be written, and lets go of the images that `raster`
  /// keeps in memory.
  ~PaintedStore();

  /// The identity of what paints in this process, which changes with every change of the program's code, of a library
  /// that draws and of a font file of `families`. Empty when the program has no build identifier, which leaves the
  /// store unused.
  [[nodiscard]] static QByteArray ProgramBuild(const QStringList& families);
  /// Names `bytes` by their content, to tell them from the same file changed, not from a forger's: a fraction of an
  /// instruction a byte, where a cryptographic hash takes ten or more.
  [[nodiscard]] static quint64 Digest(QByteArrayView bytes);
  /// The bound for a window of `pixels`: `DefaultMostBytes`, or room for three sign-ins on a denser screen.
  [[nodiscard]] static qint64 MostBytesFor(QSize pixels);
  /// What paints in this process. Each font of `families` is looked up once, by the system's font configuration.
  [[nodiscard]] static Painters LoadedPainters(const QStringList& families);
  /// The build that `painters` name, for the constructor: their digest, after the program's own identifier.
  [[nodiscard]] static QByteArray BuildOf(const Painters& painters);

  /// The image kept under `key`, if a whole and matching entry holds it.
  [[nodiscard]] std::optional<QImage> Find(const QString& key);
  /// Keeps the image under `key`, to be written by `WriteKept`, and found until then. Nothing is kept once the start
  /// is long over: what a run paints later, as the text of a countdown every second, would only wear the disk.
  void Keep(const QString& key, const QImage& image);
  /// Writes what was kept, each entry atomically. An entry is not written when the disk is full or the store would grow
  /// past its bound: once it reaches its bound, the entries that this run has not used are removed first. Returns
  /// whether anything was kept, so that whoever shares the images knows that the store has let go of them.
  bool WriteKept();

  [[nodiscard]] const QString& Folder() const { return _folder; }

 private:
  [[nodiscard]] QString PathOf(const QString& key) const;
  void Write(const QString& key, const QImage& image);
  [[nodiscard]] bool MakeRoomFor(qint64 bytes);
  void RemoveOtherBuilds(const QString& parent) const;

  QString _folder;
  QByteArray _build;
  qint64 _mostBytes;
  std::chrono::steady_clock::time_point _keepsUntil;
  std::mutex _lock;
  /// The bytes in the folder, once they have been counted.
  std::optional<qint64> _bytes;
  /// The entries that this run has read or written.
  QSet<QString> _used;
  /// What is kept and not yet written.
  QHash<QString, QImage> _pending;
};

}  // namespace zelmora::platform
