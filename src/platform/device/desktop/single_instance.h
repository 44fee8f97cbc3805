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

  bool IsFirst() const { return _lock.isLocked(); }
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
