/*
 * Carries the desktop's shell services: addresses, sharing, display wishes, incoming links and
 * notifications. Most calls pass through the device log first, and its answer decides whether an
 * address is opened, a text copied or a schedule changed. Links take no part in the log; they go
 * to a listener or wait for one.
 */
#include "platform/device/desktop/desktop_shell.h"

#include <utility>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/vocabulary.h"

namespace zelmora::platform {

bool DesktopUrlOpener::Open(const QString& url) {
  const QUrl address(url);
  // A relative address such as "page.html" is refused before it reaches the log.
  if (!address.isValid() || address.isRelative() || !_log.Record(DeviceService::Urls, url)) return false;
  return QGuiApplication::platformName() == u"offscreen" || QDesktopServices::openUrl(address);
}

void ClipboardShareSheet::Share(const QString& text, const std::function<void(bool shared)>& done) {
  const bool shared = _log.Record(DeviceService::Sharing, text);
  if (shared) {
    QGuiApplication::clipboard()->setText(text);
    Copied.Dispatch();
  }
  // Called on both outcomes, and after the clipboard has been set, so the callback can rely on it.
  if (done) done(shared);
}

void DesktopDisplay::SetTargetFrameRate(int framesPerSecond) {
  _log.Record(DeviceService::Display, u"frame rate %1"_s.arg(framesPerSecond));
}

void DesktopDisplay::SetKeepAwake(bool keepAwake) {
  _log.Record(DeviceService::Display, keepAwake ? u"keep awake"_s : u"allow sleep"_s);
}

// A single link waits while nobody listens, so a later one replaces it. A dispatched link is not
// kept.
void DesktopLinkSource::Deliver(const QString& link) {
  if (LinkReceived.HasListeners()) {
    LinkReceived.Dispatch(link);
  } else {
    _pending = link;
  }
}

QString DesktopLinkSource::TakePendingLink() {
  // Taking the link empties the slot, so a second call returns an empty text.
  return std::exchange(_pending, {});
}

void DesktopNotificationCenter::RequestPermission(const QString& permission) {
  if (_log.Record(DeviceService::Notifications, u"permission "_s + permission)) _permissions.insert(permission);
}

void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  _log.Record(DeviceService::Notifications, u"channel "_s + channel.Id);
}

void DesktopNotificationCenter::Schedule(const LocalNotification& notification) {
  if (_log.Record(DeviceService::Notifications, u"schedule "_s + notification.Text)) _scheduled.push_back(notification);
}

void DesktopNotificationCenter::CancelAll() {
  // An empty schedule leaves no line in the log, and a refused call leaves the schedule as it was.
  if (!_scheduled.empty() && _log.Record(DeviceService::Notifications, u"cancel all"_s)) _scheduled.clear();
}

}  // namespace zelmora::platform
