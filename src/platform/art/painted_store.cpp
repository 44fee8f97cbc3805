/*
 * Keeps painted pictures in files, so that a later run can read them instead of painting them
 * again. `Keep` only puts a picture among the pending ones; `WriteKept` writes these out, and
 * `Find` looks among them first and then on the disk. Each build, a text naming the program and
 * everything that affects painting, has its own folder, so a changed font or library starts
 * afresh. `_lock` guards the pending pictures, the used paths and the byte count. An empty
 * `_folder` turns the store off: nothing is found or kept.
 */
#include "platform/art/painted_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QCryptographicHash>
#include <QFile>

#include "platform/art/raster.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_descriptor.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

namespace {

constexpr std::array<char, 8> Magic{'K', 'S', 'R', 'P', 'I', 'X', '0', '2'};
constexpr QImage::Format KeptFormat = QImage::Format_ARGB32_Premultiplied;
// Applies when keeping and when reading, so a header can ask for at most 4096 × 4096 × 4 bytes,
// which is 64 MiB.
constexpr int LongestSide = 4096;
constexpr quint32 LongestName = 64 * 1024;
constexpr qsizetype PixelsAlignment = 64;
constexpr QLatin1Char StrayPrefix('.');

// Copied to and from the file byte for byte, so the order and sizes of its fields are the file
// format. After it come the key, the build, zeros up to the alignment, and then the pixels without
// gaps between lines.
struct Header {
  std::array<char, 8> Magic;
  quint32 Width;
  quint32 Height;
  quint32 BytesPerLine;
  quint32 Format;
  quint32 KeyBytes;
  quint32 BuildBytes;
  quint32 Checksum;
  quint32 Reserved;
};
static_assert(sizeof(Header) == 40);

// Rounds up to the next multiple of 64: a key of 20 bytes and a build of 90 end at 40 + 20 + 90 =
// 150, so the pixels begin at 192.
qsizetype PixelsOffset(quint32 keyBytes, quint32 buildBytes) {
  const qsizetype names = qsizetype(sizeof(Header)) + keyBytes + buildBytes;
  return (names + PixelsAlignment - 1) / PixelsAlignment * PixelsAlignment;
}

/// Four lanes of multiply-and-rotate rounds over eight bytes each, a fraction of an instruction a byte.
quint64 Mixed(const uchar* bytes, qsizetype length) {
  constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
  constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
  constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
  const auto word = [&](qsizetype at) {
    quint64 value = 0;
    // Copied rather than read through a cast pointer, as the bytes need not be aligned. The value
    // follows the machine's byte order.
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  };
  const auto round = [](quint64 lane, quint64 value) { return std::rotl(lane + value * Prime2, 31) * Prime1; };

  std::array<quint64, 4> lanes{Prime1 + Prime2, Prime2, 0, 0 - Prime1};
  qsizetype at = 0;
  // Of 45 bytes, the lanes take the first 32, the next loop takes one word of 8, and the last loop
  // takes the remaining 5 one by one. Below 32 bytes the lanes keep their starting values.
  for (; at + 32 <= length; at += 32) {
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      lanes[lane] = round(lanes[lane], word(at + 8 * qsizetype(lane)));
    }
  }
  quint64 sum = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
  // The length takes part, so that it also tells inputs apart and not just their bytes.
  sum += static_cast<quint64>(length);
  for (; at + 8 <= length; at += 8) sum = std::rotl(sum ^ round(0, word(at)), 27) * Prime1 + Prime3;
  for (; at < length; ++at) sum = std::rotl(sum ^ (bytes[at] * Prime3), 11) * Prime1;
  sum = (sum ^ (sum >> 33)) * Prime2;
  return (sum ^ (sum >> 29)) * Prime3;
}

/// Tells a damaged entry from a whole one. It guards against a cut or garbled file, not against a forger, so it is made
/// for speed, where a CRC took more than two instructions a byte, on every entry that a usual start reads and a very
/// first start writes.
quint32 Checksum(const uchar* bytes, qsizetype length) {
  const quint64 sum = Mixed(bytes, length);
  // Folds the upper half into the lower, so that all 64 bits have a say in the 32 that are stored.
  return static_cast<quint32>(sum ^ (sum >> 32));
}

/// Calls `visit` with the name and the status of each entry of the folder, without following links.
template <class Visit>
void EachEntry(const QString& folder, Visit visit) {
  const QByteArray path = QFile::encodeName(folder);
  DIR* listing = ::opendir(path.constData());
  // A folder that cannot be opened is treated as an empty one.
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name == u"."_s || name == u".."_s) continue;
    struct stat found{};
    if (::fstatat(::dirfd(listing), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0) visit(name, found);
  }
  ::closedir(listing);
}

void RemoveFolder(const QString& folder) {
  EachEntry(folder, [&](const QString& name, const struct stat& found) {
    // Only one level deep: a folder inside is left alone, and `rmdir` then fails and leaves the
    // outer folder too.
    if (!S_ISDIR(found.st_mode)) ::unlink(QFile::encodeName(folder + u'/' + name).constData());
  });
  ::rmdir(QFile::encodeName(folder).constData());
}

/// The identifier that the linker wrote into a loaded object, in hexadecimal digits; empty when it wrote none.
QByteArray BuildIdentifierOf(const dl_phdr_info& info) {
  for (int index = 0; index < info.dlpi_phnum; ++index) {
    const auto& header = info.dlpi_phdr[index];
    if (header.p_type != PT_NOTE) continue;
    // Segment addresses are relative to where the object was loaded, hence the added base.
    const auto* at = reinterpret_cast<const char*>(info.dlpi_addr + header.p_vaddr);
    const char* end = at + header.p_memsz;
    while (at + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
      const char* name = at + sizeof(ElfW(Nhdr));
      // Name and description are each padded to 4 bytes: a description of 20 bytes needs no
      // padding, one of 18 is followed by 2 more.
      const char* description = name + ((note->n_namesz + 3) & ~3U);
      // The name's 4 bytes include its closing zero, which the comparison covers as well.
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        return QByteArray(description, note->n_descsz).toHex();
      }
      at = description + ((note->n_descsz + 3) & ~3U);
    }
  }
  return {};
}

/// A file as far as a change of it shows without reading it: its path, size and change time.
QByteArray StampOf(const QByteArray& path) {
  struct stat found{};
  // A missing file still gets a line, so its appearing later changes the build.
  if (::stat(path.constData(), &found) != 0) return path + " absent";
  return path + ' ' + QByteArray::number(qint64(found.st_size)) + ' ' +
         QByteArray::number(qint64(found.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(found.st_mtim.tv_nsec));
}

/// Whether a loaded object takes part in painting: Qt's drawing and text, the platform's plugin that finds the fonts,
/// and the libraries that read fonts, shape texts and decode the pictures inside fonts.
bool Draws(const QByteArray& path, const QByteArray& name) {
  // A prefix with a dot names one library, so `libm.` does not match `libmount.so`. Those without
  // one leave room for what follows, as in `libpng16.so` or `libbrotlidec.so`.
  static constexpr std::array<const char*, 11> Painting{
      "libQt6Core.",    "libQt6Gui.", "libQt6Svg.", "libfreetype.", "libharfbuzz.", "libgraphite2.",
      "libfontconfig.", "libpng",     "libz.",      "libbrotli",    "libm."};
  return path.contains("/platforms/") ||
         std::any_of(Painting.begin(), Painting.end(), [&](const char* prefix) { return name.startsWith(prefix); });
}

/// Every font file that the system's font configuration holds for `families`, stamped, in the order of their paths.
QList<QByteArray> FontFilesOf(const QStringList& families) {
  // A file that serves several families is listed once.
  QSet<QByteArray> paths;
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  for (const QString& family : families) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray named = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(named.constData()));
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, wanted)) {
      for (int index = 0; index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
          // The text belongs to the font set, so it is copied before the set is destroyed.
          paths.insert(QByteArray(reinterpret_cast<const char*>(file)));
        }
      }
      FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
  }
  FcObjectSetDestroy(wanted);
  QList<QByteArray> stamps;
  for (const QByteArray& path : paths) stamps.append(StampOf(path));
  // A `QSet` has no fixed order, and without sorting the same fonts could give another build on
  // the next run.
  std::sort(stamps.begin(), stamps.end());
  return stamps;
}

}  // namespace

PaintedStore::PaintedStore(const QString& folder, const QByteArray& build, qint64 mostBytes,
                           std::chrono::steady_clock::duration keepingTime)
    : _build(build), _mostBytes(mostBytes), _keepsUntil(std::chrono::steady_clock::now() + keepingTime) {
  // An empty build means that the program could not be identified; the store then stays off rather
  // than mix pictures of different programs.
  if (build.isEmpty() || !MakeOwnFolder(folder)) return;
  // The folder's name holds just 16 digits of the hash. Each entry carries the whole build text,
  // which `Find` compares, so two builds that share a name do not share pictures.
  const QString own =
      folder + u'/' + QString::fromLatin1(QCryptographicHash::hash(build, QCryptographicHash::Sha1).toHex().left(16));
  if (MakeOwnFolder(own)) _folder = own;
}

PaintedStore::~PaintedStore() {
  // Comes before the writing, so that a picture handed to `Keep` in the meantime is still written.
  raster::FinishPainting();
  WriteKept();
  raster::ForgetPainted();
}

PaintedStore::Painters PaintedStore::LoadedPainters(const QStringList& families) {
  struct Walk {
    Painters Found;
    bool IsFirst = true;
  } walk;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        // The callback is a plain C function pointer and cannot capture, so its state travels
        // through `data`. Returning 0 continues the walk.
        auto& walk = *static_cast<Walk*>(data);
        // The first object is the program itself.
        if (std::exchange(walk.IsFirst, false)) {
          walk.Found.Program = BuildIdentifierOf(*info);
          return 0;
        }
        const QByteArray path(info->dlpi_name ? info->dlpi_name : "");
        // Without a slash `lastIndexOf` gives -1, and the whole path is the name.
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        if (!Draws(path, name)) return 0;
        const QByteArray identifier = BuildIdentifierOf(*info);
        // The linker's identifier is preferred, as it depends on the library and not on when it
        // was installed; the file's stamp stands in when there is none.
        walk.Found.Libraries.append(name + ' ' + (identifier.isEmpty() ? StampOf(path) : identifier));
        return 0;
      },
      &walk);
  // Libraries may be loaded in another order on the next run, which must not change the build.
  std::sort(walk.Found.Libraries.begin(), walk.Found.Libraries.end());
  walk.Found.Fonts = FontFilesOf(families);
  return walk.Found;
}

QByteArray PaintedStore::BuildOf(const Painters& painters) {
  if (painters.Program.isEmpty()) return {};
  QCryptographicHash digest(QCryptographicHash::Sha1);
  for (const QList<QByteArray>* part : {&painters.Libraries, &painters.Fonts}) {
    for (const QByteArray& line : *part) digest.addData(line + '\n');
    // Closes each part, so that a line moved from the libraries to the fonts gives another digest.
    digest.addData("\n");
  }
  return painters.Program + " qt " + qVersion() + " painters " + digest.result().toHex();
}

quint64 PaintedStore::Digest(QByteArrayView bytes) {
  return Mixed(reinterpret_cast<const uchar*>(bytes.data()), bytes.size());
}

qint64 PaintedStore::MostBytesFor(QSize pixels) {
  // Widened before multiplying, so a large size does not overflow an `int`. An invalid `QSize` of
  // -1 by -1 counts as no area and gets the default limit.
  const qint64 area = qint64(std::max(pixels.width(), 0)) * std::max(pixels.height(), 0);
  return std::max(DefaultMostBytes, area * MostBytesPerWindowPixel);
}

QByteArray PaintedStore::ProgramBuild(const QStringList& families) {
  return BuildOf(LoadedPainters(families));
}

QString PaintedStore::PathOf(const QString& key) const {
  // Hashing turns a key of any length, with slashes or not, into 40 hexadecimal digits. Such a
  // name cannot begin with the dot that marks unfinished writes.
  const QByteArray named = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
  return _folder + u'/' + QString::fromLatin1(named);
}

std::optional<QImage> PaintedStore::Find(const QString& key) {
  if (_folder.isEmpty()) return std::nullopt;
  {
    const std::scoped_lock lock(_lock);
    // A picture that is kept but not yet written is served from memory.
    if (const auto pending = _pending.constFind(key); pending != _pending.cend()) return *pending;
  }
  const QString path = PathOf(key);
  // As the data folder's own files are read: never through a link, and never waiting on a pipe.
  const FileDescriptor file(
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat found{};
  // Asked of the opened file and not of the path, so the answer belongs to what is read below.
  if (!file.IsOpen() || ::fstat(file.Get(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
  Header header{};
  // These bounds are checked before any size from the header is used to reserve memory.
  if (!file.ReadAt(&header, sizeof header, 0) || header.Magic != Magic || header.Format != KeptFormat ||
      header.Width == 0 || header.Height == 0 || header.Width > LongestSide || header.Height > LongestSide ||
      header.BytesPerLine != header.Width * 4 || header.KeyBytes > LongestName || header.BuildBytes > LongestName) {
    return std::nullopt;
  }
  const qsizetype pixelsAt = PixelsOffset(header.KeyBytes, header.BuildBytes);
  const qsizetype pixelBytes = qsizetype(header.BytesPerLine) * header.Height;
  // The size must match exactly, so a cut entry is refused before its pixels are read. A picture
  // of 100 by 50 with its pixels at 192 takes 192 + 20000 = 20192 bytes.
  if (found.st_size != pixelsAt + pixelBytes) return std::nullopt;

  QByteArray names(qsizetype(header.KeyBytes) + header.BuildBytes, Qt::Uninitialized);
  // The file's name is only a hash, so the full key and build decide whether this is the picture
  // asked for.
  if (!file.ReadAt(names.data(), names.size(), sizeof header) || names.left(header.KeyBytes) != key.toUtf8() ||
      names.mid(header.KeyBytes) != _build) {
    return std::nullopt;
  }
  QImage image(static_cast<int>(header.Width), static_cast<int>(header.Height), KeptFormat);
  // The pixels are read in one piece, which works only when the image's lines are packed as in the
  // file.
  if (image.isNull() || image.bytesPerLine() != header.BytesPerLine ||
      !file.ReadAt(image.bits(), pixelBytes, pixelsAt) || Checksum(image.constBits(), pixelBytes) != header.Checksum) {
    return std::nullopt;
  }
  const std::scoped_lock lock(_lock);
  // Marks the entry as needed in this run, which spares it when `MakeRoomFor` clears space.
  _used.insert(path);
  return image;
}

void PaintedStore::Keep(const QString& key, const QImage& image) {
  // Another format is refused and not converted. After the keeping time new pictures are ignored,
  // while `Find` goes on working.
  if (_folder.isEmpty() || std::chrono::steady_clock::now() > _keepsUntil || image.isNull() ||
      image.format() != KeptFormat || image.width() > LongestSide || image.height() > LongestSide) {
    return;
  }
  const std::scoped_lock lock(_lock);
  // A second picture under the same key replaces the first if that one is still pending.
  _pending.insert(key, image);
}

bool PaintedStore::WriteKept() {
  QHash<QString, QImage> pending;
  {
    const std::scoped_lock lock(_lock);
    // Taken out under the lock and written after its release, since `Write` takes the same lock
    // for itself.
    pending.swap(_pending);
  }
  for (auto entry = pending.cbegin(); entry != pending.cend(); ++entry) Write(entry.key(), entry.value());
  // Tells whether anything was pending, not whether it reached the disk.
  return !pending.isEmpty();
}

void PaintedStore::Write(const QString& key, const QImage& image) {
  const QByteArray keyBytes = key.toUtf8();
  if (keyBytes.size() > qsizetype(LongestName) || _build.size() > qsizetype(LongestName)) return;
  const qsizetype lineBytes = qsizetype(image.width()) * 4;
  const qsizetype pixelsAt = PixelsOffset(keyBytes.size(), _build.size());
  const qsizetype size = pixelsAt + lineBytes * image.height();

  // Filled with zeros, so the gap between the names and the pixels has a defined content.
  QByteArray entry(size, '\0');
  Header header{.Magic = Magic,
                .Width = quint32(image.width()),
                .Height = quint32(image.height()),
                .BytesPerLine = quint32(lineBytes),
                .Format = KeptFormat,
                .KeyBytes = quint32(keyBytes.size()),
                .BuildBytes = quint32(_build.size()),
                .Checksum = 0,
                .Reserved = 0};
  char* pixels = entry.data() + pixelsAt;
  for (int line = 0; line < image.height(); ++line) {
    // Copied line by line, as the image's own lines may lie further apart than their pixels need.
    std::memcpy(pixels + line * lineBytes, image.constScanLine(line), static_cast<size_t>(lineBytes));
  }
  // Covers the pixels alone; `Find` checks the header and the names by comparing them.
  header.Checksum = Checksum(reinterpret_cast<const uchar*>(pixels), lineBytes * image.height());
  std::memcpy(entry.data(), &header, sizeof header);
  std::memcpy(entry.data() + sizeof header, keyBytes.constData(), static_cast<size_t>(keyBytes.size()));
  std::memcpy(entry.data() + sizeof header + keyBytes.size(), _build.constData(), static_cast<size_t>(_build.size()));

  const QString path = PathOf(key);
  // Held until the rename, so that the byte count and the folder change together for other
  // threads. The entry was put together before, outside the lock.
  const std::scoped_lock lock(_lock);
  // Reserves the whole size in advance; a failed write below gives it back. When there is no room,
  // the picture is simply not stored.
  if (!MakeRoomFor(size)) return;
  // Written as the data folder's files are, under a name of its own that is then renamed over the entry's, so that a
  // kill or a full disk never leaves a cut entry under the entry's name. Unlike them it is not flushed to the disk
  // before: an entry is checked whole when it is read, and a first start writes a hundred of them.
  QByteArray temporary = QFile::encodeName(_folder + u'/' + StrayPrefix) + "XXXXXX";
  const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  const bool written = file.IsOpen() && file.Write(entry.constData(), entry.size());
  struct stat replaced{};
  // Must come before the rename, after which the path leads to the new entry.
  const bool replaces = ::lstat(QFile::encodeName(path).constData(), &replaced) == 0;
  if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
    if (file.IsOpen()) ::unlink(temporary.constData());
    *_bytes -= size;
    return;
  }
  // The reservation counted the new entry beside the old one. With 500 bytes in use, a new entry
  // of 120 over one of 100 gives 620 and then 520.
  if (replaces) *_bytes -= replaced.st_size;
  _used.insert(path);
}

// Expects `_lock` to be held by the caller. On success `bytes` is already added to the count; on
// refusal the count does not include it.
bool PaintedStore::MakeRoomFor(qint64 bytes) {
  const auto count = [this] {
    qint64 total = 0;
    EachEntry(_folder, [&](const QString& name, const struct stat& found) {
      // A name of that form is a write that never finished.
      if (name.startsWith(StrayPrefix)) {
        ::unlink(QFile::encodeName(_folder + u'/' + name).constData());
      } else {
        total += found.st_size;
      }
    });
    return total;
  };
  // Runs once per store, at the first write: a run that writes nothing leaves the other builds'
  // folders and unfinished files where they are.
  if (!_bytes) {
    RemoveOtherBuilds(_folder.left(_folder.lastIndexOf(u'/')));
    _bytes = count();
  }
  if (*_bytes + bytes > _mostBytes) {
    // Removes everything this run has neither read nor written. With a limit of 1000, 900 in use
    // and 200 wanted, dropping 400 unused bytes leaves 500, and the new total is 700.
    EachEntry(_folder, [&](const QString& name, const struct stat&) {
      const QString path = _folder + u'/' + name;
      if (!_used.contains(path)) ::unlink(QFile::encodeName(path).constData());
    });
    // Counted anew rather than subtracted, because a removal may fail.
    _bytes = count();
  }
  if (*_bytes + bytes > _mostBytes) return false;
  *_bytes += bytes;
  return true;
}

void PaintedStore::RemoveOtherBuilds(const QString& parent) const {
  // Skips the parent's path and the slash, leaving the bare folder name to compare with.
  const QString own = _folder.mid(parent.size() + 1);
  EachEntry(parent, [&](const QString& name, const struct stat& found) {
    // Plain files directly in the parent are left alone.
    if (name != own && S_ISDIR(found.st_mode)) RemoveFolder(parent + u'/' + name);
  });
}

}  // namespace zelmora::platform
