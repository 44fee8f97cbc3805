#pragma once

#include "platform/device/desktop/desktop_shell.h"
#include "platform/device/desktop/local_telemetry.h"
#include "platform/device/desktop/sandbox_ads.h"
#include "platform/device/desktop/sandbox_store.h"
#include "platform/device/device.h"
#include "platform/storage/data_folder.h"

namespace zelmora::platform {

/// Whether the environment names a place to open a window on. Qt aborts when there is none.
bool HasDisplay();

/// A desktop computer standing in for a phone. Each data folder is a device of its own, with its own identifier.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const DataFolder& folder);

  DeviceLog& Log() { return _log; }
  void SetInfo(DeviceInfo info) { _info = std::move(info); }

  const DeviceInfo& Info() const override { return _info; }
  DesktopUrlOpener& Urls() override { return _urls; }
  ClipboardShareSheet& Sharing() override { return _sharing; }
  DesktopKeyboard& Keyboard() override { return _keyboard; }
  DesktopDisplay& Display() override { return _display; }
  DesktopLinkSource& Links() override { return _links; }
  DesktopNotificationCenter& Notifications() override { return _notifications; }
  LocalGameAnalytics& GameAnalytics() override { return _gameAnalytics; }
  LocalCloudService& Cloud() override { return _cloud; }
  LocalAttribution& Attribution() override { return _attribution; }
  LocalSessionRecorder& SessionRecorder() override { return _sessionRecorder; }
  SandboxStore& Billing() override { return _billing; }
  SandboxAds& Ads() override { return _ads; }

 private:
  DeviceInfo _info;
  DeviceLog _log;
  DesktopUrlOpener _urls{_log};
  ClipboardShareSheet _sharing{_log};
  DesktopKeyboard _keyboard;
  DesktopDisplay _display{_log};
  DesktopLinkSource _links;
  DesktopNotificationCenter _notifications{_log};
  LocalGameAnalytics _gameAnalytics{_log};
  LocalCloudService _cloud;
  LocalAttribution _attribution{_log};
  LocalSessionRecorder _sessionRecorder{_log};
  SandboxStore _billing;
  SandboxAds _ads{_log};
};

}  // namespace zelmora::platform
