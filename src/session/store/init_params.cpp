/*
 * Gathers what the server needs to answer a sign-in: the build and device, the client version, the
 * language and the versions of the stored data. Nothing is cached, so a call made after a new
 * catalogue was stored carries its version.
 */
#include "session/store/init_params.h"

#include "core/config/settings.h"
#include "core/config/version_checker.h"
#include "localization/game_localization.h"
#include "platform/device/device.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/catalog_handler.h"

namespace zelmora::session {

records::GameInitParams MakeGameInitParams(QString userId, const core::IMultiBuildConfig& build, QString region) {
  const DeviceInfo& device = Device::Current().Info();
  const core::VersionChecker version;
  // Designated initializers must follow the order in which the struct declares its fields.
  return {.Platform = build.GetPlatform(),
          .App = core::Settings::Current().packageName,
          .Uuid = device.UniqueIdentifier,
          .UserId = std::move(userId),
          .ClientVersionNum = version.CurrentClientVersion(),
          .ClientVersionString = version.CurrentStringClientVersion(),
          .Catalogversion = CatalogHandler::GetCurrentCatalogVersion(),
          .TrophyLevelVersion = TrophyLevelConfigHandler::GetTrophyLevelsVersion(),
          .XpLevelVersion = XpLevelConfigHandler::GetXpLevelsVersion(),
          .Language = localization::GameLocalization::ServerLanguageCode(),
          .Region = std::move(region),
          .UserDeviceInfo = {.OSVersion = device.OperatingSystem, .DeviceModel = device.Model}};
}

}  // namespace zelmora::session
