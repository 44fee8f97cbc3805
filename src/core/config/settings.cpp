/*
 * Loads the settings file in one pass: read, parse, check, then complete the addresses. The same
 * checks run over the main servers and the four environments, so switching between them later
 * needs no further check. Every failure that is a `runtime_error` leaves `Load` as a
 * `SettingsError` that names the file.
 */
#include "core/config/settings.h"

#include <QFile>
#include <QUrl>

#include "platform/json/json.h"

namespace zelmora::core {
namespace {

// 1,048,576 bytes, the most that `Load` takes from a file.
constexpr qint64 LargestSettingsBytes = 1 << 20;

void RequireAddress(const QString& name, const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https")) {
    throw SettingsError(name + u" must be an http or https address"_s);
  }
}

/// Checks the addresses, and gives the backend's the closing "/" that is easily forgotten.
void Normalize(ServerConfig& server) {
  RequireAddress(u"originalBaseUrl"_s, server.originalBaseUrl);
  RequireAddress(u"originalGameCenterUrl"_s, server.originalGameCenterUrl);
  RequireAddress(u"originalGrendaxUrl"_s, server.originalGrendaxUrl);
  RequireAddress(u"originalLingmereUrl"_s, server.originalLingmereUrl);
  // `BaseUrl()` falls back to the original address, so an empty override passes here, where its
  // bare text would fail for want of a host.
  RequireAddress(u"_customBaseUrl"_s, server.BaseUrl());
  RequireAddress(u"_customGameCenterUrl"_s, server.GameCenterUrl());
  for (QString* base : {&server.originalBaseUrl, &server._customBaseUrl}) {
    // An empty override has to stay empty, since a lone "/" would count as an override and hide
    // the original address.
    if (!base->isEmpty() && !base->endsWith(u'/')) base->append(u'/');
  }
}

Settings ParseSettings(const QByteArray& text) {
  auto settings = FromJson<Settings>(text);
  if (!IsDefined(settings.marketType)) throw SettingsError(u"marketType names no market"_s);
  if (!IsDefined(settings.buildType)) throw SettingsError(u"buildType names no kind of build"_s);
  // The names bind by position, so they must follow the order of the members in `Environments`.
  auto& [dev, staging, production, local] = settings.environments;
  for (auto* server : std::initializer_list<ServerConfig*>{&settings, &dev, &staging, &production, &local}) {
    Normalize(*server);
  }
  return settings;
}

}  // namespace

Settings& Settings::Current() {
  return ActiveSettings::Current().Values;
}

Settings Settings::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw SettingsError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
  try {
    return ParseSettings(file.read(LargestSettingsBytes));
  } catch (const std::runtime_error& error) {
    // `SettingsError` is itself a `runtime_error`, so the messages of the checks also pass through
    // here and gain the path.
    throw SettingsError(u"%1: %2"_s.arg(path, QString::fromUtf8(error.what())));
  }
}

}  // namespace zelmora::core
