#pragma once

#include <functional>
#include <optional>

#include "platform/async/owner.h"
#include "platform/device/telemetry_services.h"
#include "records/init_data.h"

namespace zelmora::session {

/// Speaks to the game-analytics service.
class EventAnalyticsProvider {
 public:
  explicit EventAnalyticsProvider(IGameAnalyticsService& service);

  /// For a device that asks its owner whether to allow tracking: whatever the answer, the service starts anew.
  void OnTrackingPromptAnswered() { _service.Initialize(); }

  void DesignEvent(const QString& name, std::optional<int> value = {});
  /// A change of nothing counts as a spend.
  void ResourceEvent(const QString& currency, int previousValue, int currentValue, const QString& where,
                     const QString& id);

 private:
  IGameAnalyticsService& _service;
};

/// Speaks to the cloud service, and keeps the push token that it issues. Events are dropped until it is available.
class CloudAnalyticsProvider : public Owner {
 public:
  explicit CloudAnalyticsProvider(ICloudService& service);

  void DesignEvent(const QString& name, std::optional<int> value = {});

 private:
  Task<> Init();
  void StoreToken(const QString& token);

  ICloudService& _service;
  bool _available = false;
};

/// Speaks to the install-attribution service.
class AttributionProvider {
 public:
  AttributionProvider(IAttributionService& service, const QString& applicationId);
  AttributionProvider(const AttributionProvider&) = delete;
  AttributionProvider& operator=(const AttributionProvider&) = delete;
  ~AttributionProvider() { _service.SetAttributionListener({}); }

  /// A value travels as an attribute that is named like the event.
  void DesignEvent(const QString& name, std::optional<int> value = {});
  void DesignRevenuEvent(const QString& name, int price);
  /// Calls back whenever the service knows the install's campaign; replaces the earlier callback.
  void GetCampaignStatus(std::function<void(records::TrackerData)> callback);

 private:
  IAttributionService& _service;
};

}  // namespace zelmora::session
