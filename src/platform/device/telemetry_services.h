#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QString>

#include "platform/async/event.h"
#include "platform/async/task.h"

namespace zelmora::platform {

enum class ResourceFlow { Source, Sink };

/// Game analytics: design events whose name is a path of levels joined by ":", and gains and spends of a currency.
class IGameAnalyticsService {
 public:
  virtual ~IGameAnalyticsService() = default;
  virtual void Initialize() = 0;
  virtual void DesignEvent(const QString& name, std::optional<float> value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const QString& currency, float amount, const QString& itemType,
                             const QString& itemId) = 0;
};

/// Cloud analytics and push messaging.
class ICloudService {
 public:
  virtual ~ICloudService() = default;
  /// Checks, and mends if it can, what the service needs on the device. True when it is available.
  virtual Task<bool> CheckDependencies() = 0;
  virtual void LogEvent(const QString& name, const std::map<QString, double>& parameters) = 0;
  virtual Task<QString> GetPushToken() = 0;

  Event<QString> PushTokenReceived;
};

/// The campaign through which the game was installed.
struct InstallAttribution {
  QString AdSet;
  QString Campaign;
  QString Source;
};

/// Install attribution.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void Initialize(const QString& applicationId) = 0;
  virtual void CustomEvent(const QString& name, const std::map<QString, QString>& attributes) = 0;
  virtual void RevenueEvent(const QString& name, double amount) = 0;
  /// Replaces the listener, which is called whenever the attribution is known.
  virtual void SetAttributionListener(std::function<void(const InstallAttribution&)> listener) = 0;
};

/// Session recording.
class ISessionRecorder {
 public:
  virtual ~ISessionRecorder() = default;
  virtual bool IsRecording() const = 0;
  virtual void StartRecording(const QString& projectKey, int frameRate) = 0;
  virtual void TrackEvent(const QString& name, const QString& json) = 0;
};

}  // namespace zelmora::platform
