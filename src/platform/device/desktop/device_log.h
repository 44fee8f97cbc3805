#pragma once

#include <deque>
#include <set>

#include <QFile>
#include <QStringList>

namespace zelmora::platform {

enum class DeviceService {
  Urls,
  Sharing,
  Display,
  Notifications,
  GameAnalytics,
  Cloud,
  Attribution,
  SessionRecorder,
  Billing,
  Ads
};

/// The local record of what the game asked of the desktop's services in this run, one line a call. It is also the
/// switchboard on which a service is taken out of order.
class DeviceLog {
 public:
  explicit DeviceLog(const QString& path);

  /// Records the call and returns true, unless the service is out of order.
  bool Record(DeviceService service, const QString& call);
  /// The latest calls of one service, oldest first.
  QStringList Calls(DeviceService service) const;
  void Clear() { _latest.clear(); }

  void SetFailing(DeviceService service, bool failing = true);
  bool IsFailing(DeviceService service) const { return _failing.contains(service); }

 private:
  QFile _file;
  std::deque<std::pair<DeviceService, QString>> _latest;
  std::set<DeviceService> _failing;
};

}  // namespace zelmora::platform
