#pragma once

#include <functional>

#include <QDateTime>

#include "platform/ambient.h"
#include "platform/async/task.h"
#include "platform/text/date_time.h"

namespace zelmora::core {

/// The server's time: the device's clock, which may be wrong, plus the difference that was measured last. Every expiry
/// and countdown reads it.
class TimeHandler : public Owner, public Ambient<TimeHandler> {
 public:
  using ServerTimeSource = std::function<Task<DateTime>()>;

  explicit TimeHandler(ServerTimeSource askServer) : _askServer(std::move(askServer)) {}

  /// The device's own time until a measurement has succeeded.
  static DateTime UtcNow();
  /// The same moment in the device's time zone.
  static QDateTime Now() { return UtcNow().ToQDateTime().toLocalTime(); }

  /// Measures the difference. When the server does not answer, it fails and the earlier difference stays.
  Task<> UpdateServerTime();

 private:
  ServerTimeSource _askServer;
  TimeSpan _localVsServerOffset{};
};

}  // namespace zelmora::core
