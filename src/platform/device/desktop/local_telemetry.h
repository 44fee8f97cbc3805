#pragma once

#include "platform/device/desktop/device_log.h"
#include "platform/device/telemetry_services.h"

// On a desktop nothing leaves the machine: these services write their calls to the device log. An event is logged as
// its name, followed by its values.

namespace zelmora::platform {

/// Game analytics in the device log.
class LocalGameAnalytics final : public IGameAnalyticsService {
 public:
  explicit LocalGameAnalytics(DeviceLog& log) : _log(log) {}

  void Initialize() override { _initialized = true; }
  void DesignEvent(const QString& name, std::optional<float> value) override;
  void ResourceEvent(ResourceFlow flow, const QString& currency, float amount, const QString& itemType,
                     const QString& itemId) override;

 private:
  void Record(const QString& event);

  DeviceLog& _log;
  bool _initialized = false;
};

/// Cloud analytics in the device log, with a push token of its own.
class LocalCloudService final : public ICloudService {
 public:
  LocalCloudService(DeviceLog& log, QString pushToken) : _log(log), _pushToken(std::move(pushToken)) {}
  void RenewPushToken(const QString& token);

  Task<bool> CheckDependencies() override;
  void LogEvent(const QString& name, const std::map<QString, double>& parameters) override;
  Task<QString> GetPushToken() override;

 private:
  DeviceLog& _log;
  QString _pushToken;
};

/// Attribution in the device log; every install is organic.
class LocalAttribution final : public IAttributionService {
 public:
  explicit LocalAttribution(DeviceLog& log) : _log(log) {}

  void Initialize(const QString& applicationId) override { _initialized = !applicationId.isEmpty(); }
  void CustomEvent(const QString& name, const std::map<QString, QString>& attributes) override;
  void RevenueEvent(const QString& name, double amount) override;
  void SetAttributionListener(std::function<void(const InstallAttribution&)> listener) override;

 private:
  bool Record(const QString& event);

  DeviceLog& _log;
  bool _initialized = false;
};

/// Notes in the device log that a recording would run; it captures nothing.
class LocalSessionRecorder final : public ISessionRecorder {
 public:
  explicit LocalSessionRecorder(DeviceLog& log) : _log(log) {}

  bool IsRecording() const override { return _recording; }
  void StartRecording(const QString& projectKey, int frameRate) override;
  void TrackEvent(const QString& name, const QString& json) override;

 private:
  DeviceLog& _log;
  bool _recording = false;
};

}  // namespace zelmora::platform
