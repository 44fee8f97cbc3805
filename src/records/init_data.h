#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "records/app_config.h"
#include "records/catalog.h"
#include "records/celebration.h"
#include "records/hokm_animation_settings.h"
#include "records/leaderboard.h"
#include "records/level.h"
#include "records/notice.h"
#include "records/reward.h"
#include "records/room.h"
#include "records/user.h"

namespace zelmora::records {

/// The device, as told to the backend.
struct UserDeviceInfo {
  QString OSVersion;
  QString DeviceModel;
  QString GPS_AdId;
};
ZELMORA_RECORD(UserDeviceInfo, OSVersion, DeviceModel, GPS_AdId);

/// Asks for the init data. The versions tell the server which tables it may leave out.
struct GameInitParams {
  QString Platform;
  QString App;
  QString Uuid;
  QString UserId;
  int ClientVersionNum = 0;
  QString ClientVersionString;
  std::optional<int> Catalogversion;
  std::optional<int> TrophyLevelVersion;
  std::optional<int> XpLevelVersion;
  QString Language;
  QString Region;
  records::UserDeviceInfo UserDeviceInfo;
};
ZELMORA_RECORD(GameInitParams, Platform, App, Uuid, UserId, ClientVersionNum, ClientVersionString, Catalogversion,
               TrophyLevelVersion, XpLevelVersion, Language, Region, UserDeviceInfo);

/// Everything that the menus need at start. `Notices`, `Config` and `UserInboxs` are present in every answer that the
/// API returns; an absent catalogue or level table means that the stored one is current.
struct GameInitDataVM {
  std::optional<std::vector<NoticeDto>> Notices;
  std::shared_ptr<CatalogPackageVM> Catalog;
  std::shared_ptr<UserDto> User;
  std::optional<AppConfigDto> Config;
  std::vector<RoomsDTO> Rooms;
  std::optional<std::vector<LevelDTO>> TrophyLeagues;
  std::optional<std::vector<LevelDTO>> XpLevels;
  std::vector<FreeCoinsDto> FreeCoins;
  std::optional<std::vector<UsersInboxDto>> UserInboxs;
  std::shared_ptr<records::UserDailyReward> UserDailyReward;
  std::optional<BucketDTO> BucketData;
  std::vector<std::shared_ptr<CelebrateDto>> CelebrateDtos;
  std::optional<records::HokmAnimationSettings> HokmAnimationSettings;
};
ZELMORA_RECORD(GameInitDataVM, Notices, Catalog, User, Config, Rooms, TrophyLeagues, XpLevels, FreeCoins, UserInboxs,
               UserDailyReward, BucketData, CelebrateDtos, HokmAnimationSettings);

/// Where the install came from.
struct TrackerData {
  QString AcquisitionSource;
  QString AcquisitionCampaign;
  QString AcquisitionAdSet;
};
ZELMORA_RECORD(TrackerData, AcquisitionSource, AcquisitionCampaign, AcquisitionAdSet);

}  // namespace zelmora::records
