#pragma once

#include <QLocalServer>
#include <QLockFile>

#include "platform/async/event.h"
#include "platform/storage/data_folder.h"

namespace zelmora::platform {

/// Keeps to one running game for each data folder. A later process hands its link to the first one and ends.
class SingleInstance {
 public:
  explicit SingleInstance(const DataFolder& folder);

  /// Also true when the lock could not be written, as on a full disk: only another process is a reason not to play.
  bool IsFirst() const { return _lock.error() != QLockFile::LockFailedError; }
  /// Passes the link, which may be empty, to the first process. False when that one does not take it.
  bool HandOver(const QString& link) const;

  /// Raised in the first process with what a later one handed over.
  Event<QString> HandedOver;

 private:
  void Accept();

  QString _socketName;
  QLockFile _lock;
  QLocalServer _server;
};

}  // namespace zelmora::platform
