#pragma once

#include <map>

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::core {

struct Settings;

/// The backend knows the markets by these names.
enum class MarketType { Bazaar, Myket, Sibche, GooglePlay, AppleStore };
ZELMORA_ENUM(MarketType, Bazaar, Myket, Sibche, GooglePlay, AppleStore);

enum class BuildType { Local, Dev, Staging, Production };
ZELMORA_ENUM(BuildType, Local, Dev, Staging, Production);

/// The settings of one market's build.
struct PlatformConfig {
  bool IsSelected = false;
  /// For a player who has chosen none; empty means English.
  QString DefaultLanguage;
  QString gameName;
  QString packageName;
  /// The public key of the market's billing service.
  QString StoreKey;
};

/// The market that this build is made for, and each market's settings.
struct MultiBuildConfig {
  static MultiBuildConfig From(const Settings& settings);

  MarketType GetCurrentMarketType() const { return marketType; }
  /// The first selected market's settings; null when none is selected.
  const PlatformConfig* GetCurrentConfig() const;
  /// The platform's name for the backend, whatever the host is.
  QString GetPlatform() const;

  MarketType marketType{};
  BuildType buildType = BuildType::Production;
  std::map<MarketType, PlatformConfig> PlatformConfigs;
};
using IMultiBuildConfig = MultiBuildConfig;

}  // namespace zelmora::core
