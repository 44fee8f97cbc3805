#pragma once

#include <stdexcept>

#include "core/config/multi_build_config.h"
#include "core/config/server_config.h"
#include "platform/ambient.h"

namespace zelmora::core {

/// A settings file that cannot be used. The message is one line for the player.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const QString& message) : runtime_error(message.toStdString()) {}
};

/// The servers among which a development build lets its user choose.
struct Environments {
  ServerConfig dev;
  ServerConfig staging;
  ServerConfig production;
  ServerConfig local;
};
ZELMORA_RECORD(Environments, dev, staging, production, local);

/// Everything that a deployment may set, under the names of the JSON file given with `--config`.
struct Settings : ServerConfig {
  /// The settings of this run.
  static Settings& Current();
  /// The built-in values with the file's on top. Throws `SettingsError`.
  static Settings Load(const QString& path);

  MarketType marketType = MarketType::Myket;
  BuildType buildType = BuildType::Production;
  Environments environments;
  QString gameName = u"Kesharo"_s;
  QString packageName = u"com.zelmora.kesharo"_s;
  QString defaultLanguage = u"Persian"_s;

  /// The family of the Persian digits, where a font stack holds it.
  QString numeralsFontFamily = u"BHoma Persian Numerals"_s;
  /// A family that is heavy enough never to be made bold.
  QString boldExemptFontFamily;

  /// The billing service's public key. Without one the desktop has no store.
  QString storeKey = u"sandbox"_s;
  QString adApplicationId = u"00000000-0000-4000-8000-00000000ad01"_s;
  QString adRewardPlacement = u"00000000-0000-4000-8000-00000000ad02"_s;
  /// Where an invitation sends a friend; the region decides between the two.
  QString publisherLandingUrl = u"https://kesharo.example/get"_s;
  QString studioLandingUrl = u"https://zelmora.example/kesharo"_s;
  /// The market's review page; {0} is the package name.
  QString reviewUrl = u"myket://comment?id={0}"_s;

  QString localizationApiKey = u"local"_s;
  QString localizationDevApiKey = u"local"_s;

  QString attributionId = u"localattributor"_s;
  QString tutorialCompleteToken = u"ahgbf"_s;
  QString casualMatchToken = u"tfgpp"_s;
  QString otherMatchToken = u"spzvl"_s;
  QString purchaseToken = u"tswkz"_s;

  QString recordingProjectKey = u"local"_s;
  int recordingFrameRate = 2;

  QString supportEmail = u"support@kesharo.example"_s;
  /// For the region in which `IsInParadise` holds.
  QString paradiseSupportEmail = u"help@kesharo.example"_s;
  QString supportChannelUrl = u"https://kesharo.example/support"_s;
};
ZELMORA_DERIVED_RECORD(Settings, ServerConfig, marketType, buildType, environments, gameName, packageName,
                       defaultLanguage, numeralsFontFamily, boldExemptFontFamily, storeKey, adApplicationId,
                       adRewardPlacement, publisherLandingUrl, studioLandingUrl, reviewUrl, localizationApiKey,
                       localizationDevApiKey, attributionId, tutorialCompleteToken, casualMatchToken, otherMatchToken,
                       purchaseToken, recordingProjectKey, recordingFrameRate, supportEmail, paradiseSupportEmail,
                       supportChannelUrl);

/// Puts settings in force for as long as it lives.
class ActiveSettings : public Ambient<ActiveSettings> {
 public:
  explicit ActiveSettings(Settings values = {}) : Values(std::move(values)) {}

  Settings Values;
};

}  // namespace zelmora::core
