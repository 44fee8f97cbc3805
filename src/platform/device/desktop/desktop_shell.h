#pragma once

#include <set>
#include <vector>

#include "platform/device/desktop/device_log.h"
#include "platform/device/notification_center.h"
#include "platform/device/shell_services.h"

namespace zelmora::platform {

/// Opens addresses with the desktop's URL handler. Without a display it only records them.
class DesktopUrlOpener final : public IUrlOpener {
 public:
  explicit DesktopUrlOpener(DeviceLog& log) : _log(log) {}
  bool Open(const QString& url) override;

 private:
  DeviceLog& _log;
};

/// Shares a text by putting it on the clipboard.
class ClipboardShareSheet final : public IShareSheet {
 public:
  explicit ClipboardShareSheet(DeviceLog& log) : _log(log) {}
  void Share(const QString& text, const std::function<void(bool shared)>& done = {}) override;

  /// Nothing else would tell the player where the text went.
  Event<> Copied;

 private:
  DeviceLog& _log;
};

/// A desktop has real keys, so nothing opens unless the keyboard is told to behave like a phone's.
class DesktopKeyboard final : public IKeyboard {
 public:
  void SetOnScreen(bool onScreen) { _onScreen = onScreen; }

  void Open() override { _open = _onScreen; }
  void Close() override { _open = false; }
  bool IsOpen() const override { return _open; }

 private:
  bool _onScreen = false;
  bool _open = false;
};

/// The window manager paces the frames and blanks the screen, so both wishes are only recorded.
class DesktopDisplay final : public IDisplay {
 public:
  explicit DesktopDisplay(DeviceLog& log) : _log(log) {}
  void SetSafeAreaInsets(QMarginsF insets) { _insets = insets; }

  void SetTargetFrameRate(int framesPerSecond) override;
  void SetKeepAwake(bool keepAwake) override;
  QMarginsF SafeAreaInsets() const override { return _insets; }

 private:
  DeviceLog& _log;
  QMarginsF _insets;
};

/// Links given on the command line, of this process or of a later one.
class DesktopLinkSource final : public ILinkSource {
 public:
  void Deliver(const QString& link);
  QString TakePendingLink() override;

 private:
  QString _pending;
};

/// Keeps the schedule and records it; a desktop has nothing that would show it once the game has ended.
class DesktopNotificationCenter final : public INotificationCenter {
 public:
  explicit DesktopNotificationCenter(DeviceLog& log) : _log(log) {}
  const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

  bool HasPermission(const QString& permission) const override { return _permissions.contains(permission); }
  void RequestPermission(const QString& permission) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;

 private:
  DeviceLog& _log;
  std::set<QString> _permissions;
  std::vector<LocalNotification> _scheduled;
};

}  // namespace zelmora::platform
