#pragma once

#include <QString>

#include "platform/time/clock.h"

namespace zelmora::platform {

/// A group of notifications that the player can switch off as one.
struct NotificationChannel {
  enum class Importance { Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  QString Id;
  QString Name;
  QString Description;
  Importance Level = Importance::Default;
  bool ShowsBadge = false;
  Visibility OnLockScreen = Visibility::Private;
};

struct LocalNotification {
  QString ChannelId;
  QString Title;
  QString Text;
  QString SmallIcon;
  UtcTime FireTime;
  bool ShowsTimestamp = false;
};

/// Notifications that the device shows by itself at a set time.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;
  virtual bool HasPermission(const QString& permission) const = 0;
  virtual void RequestPermission(const QString& permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  /// Removes the displayed notifications and the scheduled ones.
  virtual void CancelAll() = 0;
};

}  // namespace zelmora::platform
