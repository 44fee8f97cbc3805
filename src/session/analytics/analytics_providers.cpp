/*
 * Passes game events on to three outside services, each behind its own provider. The
 * game-analytics and attribution providers initialise their service on construction and forward at
 * once, while the cloud provider first awaits a dependency check that decides whether its events
 * go out. Push tokens from the cloud service end up in the preferences, together with a flag that
 * tells whether the server has them.
 */
#include "session/analytics/analytics_providers.h"

#include "core/prefs/prefs.h"

namespace zelmora::session {

EventAnalyticsProvider::EventAnalyticsProvider(IGameAnalyticsService& service) : _service(service) {
  _service.Initialize();
}

void EventAnalyticsProvider::DesignEvent(const QString& name, std::optional<int> value) {
  _service.DesignEvent(name, value);
}

void EventAnalyticsProvider::ResourceEvent(const QString& currency, int previousValue, int currentValue,
                                           const QString& where, const QString& id) {
  // Widened before subtracting, so two distant int balances can't overflow. A fall from 500 to 300
  // gives -200, reported as a Sink of 200: the sign travels only in the flow.
  const qint64 change = qint64{currentValue} - previousValue;
  const auto flow = change > 0 ? ResourceFlow::Source : ResourceFlow::Sink;
  _service.ResourceEvent(flow, currency, static_cast<float>(std::abs(change)), where, id);
}

CloudAnalyticsProvider::CloudAnalyticsProvider(ICloudService& service) : _service(service) {
  Init().IgnoreFailure();
}

void CloudAnalyticsProvider::DesignEvent(const QString& name, std::optional<int> value) {
  if (!_available) return;
  std::map<QString, double> parameters;
  if (value) parameters[u"value"_s] = *value;
  _service.LogEvent(name, parameters);
}

Task<> CloudAnalyticsProvider::Init() {
  _available = co_await _service.CheckDependencies();
  if (!_available) co_return;
  // Subscribing comes before the request, so a token issued while the request is pending is still
  // stored.
  _service.PushTokenReceived.Subscribe(this, &CloudAnalyticsProvider::StoreToken);
  StoreToken(co_await _service.GetPushToken());
}

void CloudAnalyticsProvider::StoreToken(const QString& token) {
  // A known token returns early, which leaves the sent flag as it was; only a new one resets it.
  if (token.isEmpty() || token == core::Prefs::FCMToken.Get()) return;
  core::Prefs::FCMToken.Set(token);
  core::Prefs::IsFCMTokenSentToServer.Set(false);
}

AttributionProvider::AttributionProvider(IAttributionService& service, const QString& applicationId)
    : _service(service) {
  _service.Initialize(applicationId);
}

void AttributionProvider::DesignEvent(const QString& name, std::optional<int> value) {
  std::map<QString, QString> attributes;
  if (value) attributes[name] = QString::number(*value);
  _service.CustomEvent(name, attributes);
}

void AttributionProvider::DesignRevenuEvent(const QString& name, int price) {
  _service.RevenueEvent(name, price);
}

void AttributionProvider::GetCampaignStatus(std::function<void(records::TrackerData)> callback) {
  _service.SetAttributionListener([callback = std::move(callback)](const InstallAttribution& install) {
    records::TrackerData tracker;
    tracker.AcquisitionAdSet = install.AdSet;
    tracker.AcquisitionCampaign = install.Campaign;
    tracker.AcquisitionSource = install.Source;
    callback(tracker);
  });
}

}  // namespace zelmora::session
