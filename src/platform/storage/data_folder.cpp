#include "platform/storage/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelmora::platform {

DataFolder::DataFolder(const QString& path) : _path(QDir(path).absolutePath()) {
  QDir().mkpath(_path);
}

QString DataFolder::PathOf(const QString& name) const {
  return _path + u'/' + name;
}

bool DataFolder::IsWritable() const {
  const QFileInfo folder(_path);
  return folder.isDir() && folder.isWritable();
}

bool DataFolder::Exists(const QString& name) const {
  return QFile::exists(PathOf(name));
}

std::optional<QByteArray> DataFolder::Read(const QString& name) const {
  QFile file(PathOf(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool DataFolder::Write(const QString& name, const QByteArray& content, FileAccess access) const {
  QSaveFile file(PathOf(name));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Narrowed before the first byte is written, so the content is never readable by others.
  if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return false;
  // Flushed by hand because commit() overlooks a failure of its own flush and would publish a cut file.
  return file.write(content) == content.size() && file.flush() && file.commit();
}

bool DataFolder::Delete(const QString& name) const {
  return QFile::remove(PathOf(name)) || !Exists(name);
}

}  // namespace zelmora::platform
