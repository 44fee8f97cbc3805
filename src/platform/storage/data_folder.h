#pragma once

#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QString>

#include "platform/ambient.h"

namespace zelmora::platform {

enum class FileAccess { Default, OwnerOnly };

/// Something other than a file that the game could have written stands under a file's name: a link, a pipe, a device,
/// a folder, or a file larger than the game ever writes.
class DamagedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the regular file at `path` whole, without following a link and without waiting on a pipe. None when it is
/// missing or unreadable; throws `DamagedFileError` when it is not a regular file of at most `maxSize` bytes.
std::optional<QByteArray> ReadPlainFile(const QString& path, qsizetype maxSize);

/// Replaces the file at `path` atomically, by a new file that is renamed over it: a link in its place is replaced, not
/// followed. False (and the old content kept) when it cannot be written, as on a full disk.
[[nodiscard]] bool WritePlainFile(const QString& path, const QByteArray& content, FileAccess access);

/// Removes whatever has the name `path`, a link itself and not what it names. True when the name is gone afterwards.
bool RemovePlainFile(const QString& path);

/// Makes `path` a folder of its owner's alone: made if it is missing, and narrowed if it is ours but open to others.
/// False when it is a link, anything but a folder, or another's.
bool MakeOwnFolder(const QString& path);

/// The folder that holds everything one player's installation keeps between runs. Files are read and written whole.
class DataFolder : public Ambient<DataFolder> {
 public:
  /// Creates the folder when it is missing, and leaves it, or an existing one of ours, to its owner alone.
  explicit DataFolder(const QString& path);

  const QString& Path() const { return _path; }
  QString PathOf(const QString& name) const;
  bool IsWritable() const;

  /// True for anything of that name, also a link or a pipe.
  bool Exists(const QString& name) const;
  /// As `ReadPlainFile`: none when the file is missing or unreadable, `DamagedFileError` when it is not a regular
  /// file of at most `maxSize` bytes.
  std::optional<QByteArray> Read(const QString& name, qsizetype maxSize) const;
  /// As `WritePlainFile`.
  [[nodiscard]] bool Write(const QString& name, const QByteArray& content,
                           FileAccess access = FileAccess::Default) const;
  /// True when the file is gone afterwards.
  bool Delete(const QString& name) const;

 private:
  QString _path;
};

}  // namespace zelmora::platform
