/*
 * Turns telemetry calls into single lines of text for the device log. Analytics and attribution
 * stay silent until they are initialized, and the recorder until a start has been accepted,
 * whereas the cloud service records from the beginning.
 */
#include "platform/device/desktop/local_telemetry.h"

#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

template <typename Value>
QString WithValues(QString name, const std::map<QString, Value>& values) {
  // The map is walked in key order, so equal values give equal lines: "level" with score 3 and
  // time 12 becomes "level score=3 time=12".
  for (const auto& [key, value] : values) name += u" %1=%2"_s.arg(key).arg(value);
  return name;
}

}  // namespace

void LocalGameAnalytics::DesignEvent(const QString& name, std::optional<float> value) {
  // Tests for presence, not for zero: a value of 0 is still written, as "name 0".
  Record(value ? name + u' ' + QString::number(*value) : name);
}

void LocalGameAnalytics::ResourceEvent(ResourceFlow flow, const QString& currency, float amount,
                                       const QString& itemType, const QString& itemId) {
  const QString direction = flow == ResourceFlow::Source ? u"Source"_s : u"Sink"_s;
  // Amounts are rounded to whole numbers, so 49.6 is logged as 50.
  Record(QStringList{direction, currency, QString::number(amount, 'f', 0), itemType, itemId}.join(u' '));
}

void LocalGameAnalytics::Record(const QString& event) {
  if (_initialized) _log.Record(DeviceService::GameAnalytics, event);
}

void LocalCloudService::RenewPushToken(const QString& token) {
  _pushToken = token;
  // Sent after the token is stored, so a listener that calls GetPushToken gets the new one.
  PushTokenReceived.Dispatch(token);
}

Task<bool> LocalCloudService::CheckDependencies() {
  // Reads the switch alone and adds no line to the log.
  co_return !_log.IsFailing(DeviceService::Cloud);
}

void LocalCloudService::LogEvent(const QString& name, const std::map<QString, double>& parameters) {
  _log.Record(DeviceService::Cloud, WithValues(name, parameters));
}

Task<QString> LocalCloudService::GetPushToken() {
  co_return _pushToken;
}

void LocalAttribution::CustomEvent(const QString& name, const std::map<QString, QString>& attributes) {
  Record(WithValues(name, attributes));
}

void LocalAttribution::RevenueEvent(const QString& name, double amount) {
  Record(name + u" revenue "_s + QString::number(amount, 'f', 0));
}

void LocalAttribution::SetAttributionListener(std::function<void(const InstallAttribution&)> listener) {
  // The listener is called before this method returns, or not at all: it is not kept for a later
  // Initialize.
  if (listener && Record(u"attribution requested"_s)) listener({.AdSet = {}, .Campaign = {}, .Source = u"organic"_s});
}

bool LocalAttribution::Record(const QString& event) {
  return _initialized && _log.Record(DeviceService::Attribution, event);
}

void LocalSessionRecorder::StartRecording(const QString& /*projectKey*/, int frameRate) {
  // A refused start also ends a recording already running, and TrackEvent then drops its events
  // until a start succeeds.
  _recording = _log.Record(DeviceService::SessionRecorder, u"start at %1 fps"_s.arg(frameRate));
}

void LocalSessionRecorder::TrackEvent(const QString& name, const QString& json) {
  if (_recording) _log.Record(DeviceService::SessionRecorder, name + u' ' + json);
}

}  // namespace zelmora::platform
