#include "platform/storage/data_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "platform/random/random.h"
#include "platform/storage/file_descriptor.h"

namespace zelmora::platform {
namespace {

constexpr mode_t OwnerOnlyFolder = S_IRWXU;
constexpr mode_t OwnerOnlyFile = S_IRUSR | S_IWUSR;
constexpr mode_t PublicFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

[[noreturn]] void Damaged(const QString& path, const char* what) {
  throw DamagedFileError(QFileInfo(path).fileName().toStdString() + " is " + what + ".");
}

}  // namespace

std::optional<QByteArray> ReadPlainFile(const QString& path, qsizetype maxSize) {
  // Without O_NONBLOCK a pipe in the file's place would keep the open waiting for a writer for ever.
  const FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) {
    if (errno == ELOOP) Damaged(path, "a link");
    return std::nullopt;
  }
  struct stat status{};
  if (::fstat(file.Get(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) {
    Damaged(path, "not a regular file");
  }
  if (status.st_size > maxSize) {
    Damaged(path, "larger than any that the game writes");
  }

  // The size is read again as the bytes come, in case the file grows meanwhile.
  QByteArray content(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
  qsizetype done = 0;
  while (true) {
    if (done == content.size()) {
      if (content.size() >= maxSize + 1) break;
      content.resize(std::min(maxSize + 1, content.size() + 4096));
    }
    const ssize_t count = ::read(file.Get(), content.data() + done, static_cast<size_t>(content.size() - done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  if (done > maxSize) {
    Damaged(path, "larger than any that the game writes");
  }
  content.truncate(done);
  return content;
}

bool WritePlainFile(const QString& path, const QByteArray& content, FileAccess access) {
  // The new file is made beside the old one under a name that nobody else can have taken: O_EXCL refuses a link too.
  const QByteArray target = Native(path);
  const QByteArray draft = target + ".new-" + SecureRandom::Bytes(8).toHex();
  const mode_t mode = access == FileAccess::OwnerOnly ? OwnerOnlyFile : PublicFile;
  const FileDescriptor file(::open(draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!file.IsOpen()) return false;
  auto discard = qScopeGuard([&draft] { ::unlink(draft.constData()); });
  // The process's mask may have widened nothing, but a file made before could stay public.
  if (::fchmod(file.Get(), mode) != 0) return false;
  if (!file.Write(content.constData(), content.size()) || ::fsync(file.Get()) != 0) return false;
  // Renaming replaces whatever had the name, a link itself included, and never writes through it.
  if (::rename(draft.constData(), target.constData()) != 0) return false;
  discard.dismiss();
  return true;
}

bool RemovePlainFile(const QString& path) {
  const QByteArray name = Native(path);
  if (::unlink(name.constData()) == 0 || errno == ENOENT) return true;
  return errno == EISDIR && ::rmdir(name.constData()) == 0;
}

bool MakeOwnFolder(const QString& path) {
  const QByteArray name = Native(path);
  struct stat found{};
  if (::lstat(name.constData(), &found) != 0) {
    // Another process may have made it meanwhile.
    return ::mkdir(name.constData(), OwnerOnlyFolder) == 0 ||
           (::lstat(name.constData(), &found) == 0 && S_ISDIR(found.st_mode));
  }
  if (!S_ISDIR(found.st_mode) || found.st_uid != ::geteuid()) return false;
  return (found.st_mode & 0777) == OwnerOnlyFolder || ::chmod(name.constData(), OwnerOnlyFolder) == 0;
}

DataFolder::DataFolder(const QString& path) : _path(QDir(path).absolutePath()) {
  const QString parent = QFileInfo(_path).path();
  QDir().mkpath(parent);
  // A folder that is not ours, or no folder, shows in `IsWritable` and in what cannot be read.
  MakeOwnFolder(_path);
}

QString DataFolder::PathOf(const QString& name) const {
  return _path + u'/' + name;
}

bool DataFolder::IsWritable() const {
  const QFileInfo folder(_path);
  return folder.isDir() && folder.isWritable();
}

bool DataFolder::Exists(const QString& name) const {
  struct stat status{};
  return ::lstat(Native(PathOf(name)).constData(), &status) == 0;
}

std::optional<QByteArray> DataFolder::Read(const QString& name, qsizetype maxSize) const {
  return ReadPlainFile(PathOf(name), maxSize);
}

bool DataFolder::Write(const QString& name, const QByteArray& content, FileAccess access) const {
  return WritePlainFile(PathOf(name), content, access);
}

bool DataFolder::Delete(const QString& name) const {
  return RemovePlainFile(PathOf(name));
}

}  // namespace zelmora::platform
