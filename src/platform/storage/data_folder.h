#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/ambient.h"

namespace zelmora::platform {

enum class FileAccess { Default, OwnerOnly };

/// The folder that holds everything one player's installation keeps between runs. Files are read and written whole.
class DataFolder : public Ambient<DataFolder> {
 public:
  /// Creates the folder when it is missing.
  explicit DataFolder(const QString& path);

  const QString& Path() const { return _path; }
  QString PathOf(const QString& name) const;
  bool IsWritable() const;

  bool Exists(const QString& name) const;
  /// None when the file is missing or unreadable.
  std::optional<QByteArray> Read(const QString& name) const;
  /// Replaces the file atomically: a kill at any moment leaves the old content or the new. False (and the old content
  /// kept) when it cannot be written, as on a full disk.
  [[nodiscard]] bool Write(const QString& name, const QByteArray& content,
                           FileAccess access = FileAccess::Default) const;
  /// True when the file is gone afterwards.
  bool Delete(const QString& name) const;

 private:
  QString _path;
};

}  // namespace zelmora::platform
