/*
 * Gathers the services of the running device behind one abstract class, so that callers reach
 * links, billing, ads and telemetry through the same object. The accessors return references, so
 * an implementation must have an object behind each of them, even for a service that its device
 * lacks.
 */
#pragma once

#include "platform/ambient.h"
#include "platform/device/commerce_services.h"
#include "platform/device/device_info.h"
#include "platform/device/notification_center.h"
#include "platform/device/shell_services.h"
#include "platform/device/telemetry_services.h"

namespace zelmora::platform {

/// The services of the device that the game runs on: `Device::Current().Urls().Open(address)`.
class Device : public Ambient<Device> {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual IUrlOpener& Urls() = 0;
  virtual IShareSheet& Sharing() = 0;
  virtual IKeyboard& Keyboard() = 0;
  virtual IDisplay& Display() = 0;
  virtual ILinkSource& Links() = 0;
  virtual INotificationCenter& Notifications() = 0;
  virtual IGameAnalyticsService& GameAnalytics() = 0;
  virtual ICloudService& Cloud() = 0;
  virtual IAttributionService& Attribution() = 0;
  virtual ISessionRecorder& SessionRecorder() = 0;
  virtual IBillingService& Billing() = 0;
  virtual IRewardedAdService& Ads() = 0;
};

}  // namespace zelmora::platform
