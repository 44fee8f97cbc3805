/*
 * Wraps a POSIX descriptor that is closed with its owner, and repeats partial transfers until the
 * whole length has moved or the system refuses.
 */
#pragma once

#include <cerrno>
#include <unistd.h>

#include <QtGlobal>

namespace zelmora::platform {

/// An open file's descriptor, closed when it goes.
class FileDescriptor {
 public:
  // Takes the result of an open call as it is: a negative number makes `IsOpen` false and is not
  // closed.
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  // A copy would close the same number twice, and by then it may belong to another file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  [[nodiscard]] int Get() const { return _descriptor; }
  [[nodiscard]] bool IsOpen() const { return _descriptor >= 0; }

  /// True when every byte was read.
  [[nodiscard]] bool ReadAt(void* into, qsizetype length, qsizetype at) const {
    auto* bytes = static_cast<char*>(into);
    while (length > 0) {
      const ssize_t read = ::pread(_descriptor, bytes, static_cast<size_t>(length), at);
      if (read < 0 && errno == EINTR) continue;
      // Zero is the end of the file: 10 bytes asked at 95 of 100 fail, with 5 already in the
      // buffer.
      if (read <= 0) return false;
      bytes += read;
      at += read;
      length -= read;
    }
    return true;
  }
  /// True when every byte was written.
  [[nodiscard]] bool Write(const void* from, qsizetype length) const {
    const auto* bytes = static_cast<const char*>(from);
    while (length > 0) {
      const ssize_t written = ::write(_descriptor, bytes, static_cast<size_t>(length));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes += written;
      length -= written;
    }
    return true;
  }

 private:
  int _descriptor;
};

}  // namespace zelmora::platform
