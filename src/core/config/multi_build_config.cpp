/*
 * Builds a one-entry market table from the run's settings and reads the selected entry back.
 */
#include "core/config/multi_build_config.h"

#include "core/config/settings.h"
#include "platform/text/format.h"

namespace zelmora::core {

MultiBuildConfig MultiBuildConfig::From(const Settings& settings) {
  const PlatformConfig market{.IsSelected = true,
                              .DefaultLanguage = settings.defaultLanguage,
                              .gameName = settings.gameName,
                              .packageName = settings.packageName,
                              .StoreKey = settings.storeKey};
  // The table's key and `marketType` come from the same setting, so the sole selected entry
  // belongs to the current market.
  return {settings.marketType, settings.buildType, {{settings.marketType, market}}};
}

const PlatformConfig* MultiBuildConfig::GetCurrentConfig() const {
  for (const auto& [market, config] : PlatformConfigs) {
    // The pointer leads into this object's own map, so it must not outlive the object.
    if (config.IsSelected) return &config;
  }
  return nullptr;
}

QString MultiBuildConfig::GetPlatform() const {
  return Format(u"android-{0}", marketType);
}

}  // namespace zelmora::core
