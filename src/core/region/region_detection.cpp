#include "core/region/region_detection.h"

#include "core/config/server_config.h"
#include "core/prefs/prefs.h"

namespace zelmora::core {

Task<std::optional<CheckRegionRespond>> GrendaxGateManager::CheckRegion() {
  co_return std::nullopt;
}

QString GrendaxGateManager::Region() const {
  const auto stored = Prefs::RegionData.Get();
  // The sign-in sends "" for no region, which a null text would turn into JSON null.
  return stored && !stored->Region.isNull() ? stored->Region : u""_s;
}

QString GrendaxGateManager::ApiUrl() {
  return ServerConfig::Instance().GrendaxUrl();
}

void GrendaxGateManager::SetServerConfig(const QString& baseUrl, const QString& gameCenterUrl) {
  ServerConfig::Instance().ReplaceSetting(baseUrl, gameCenterUrl);
}

}  // namespace zelmora::core
