#pragma once

#include <optional>

#include <QString>

#include "platform/json/describe.h"

namespace zelmora::records {

enum class AppTheme { None = 0, Noruz = 1 };
ZELMORA_ENUM(AppTheme, None, Noruz);

/// Settings of the running game that the server may change.
struct ConfigData {
  int InitialCoin = 150;
  int InitialTrophy = 50;
  int InitialXp = 0;
  int PWFEntry = 100;  ///< Entry price of a private room.
  int PWFRoomId = 100;
  int PWFMatchMakingWaitSec = 300;
  float CoinToChipCoversionRate = 0.2F;  ///< Chips per coin.
  int PWFMaxPlayer = 2;
  records::AppTheme AppTheme = records::AppTheme::None;
};
ZELMORA_RECORD(ConfigData, InitialCoin, InitialTrophy, InitialXp, PWFEntry, PWFRoomId, PWFMatchMakingWaitSec,
               CoinToChipCoversionRate, PWFMaxPlayer, AppTheme);

/// The application's configuration as the server versions it.
struct AppConfigDto {
  static const AppConfigDto DefualtConfig;

  int id = 0;
  QString data;
  ConfigData config_data;  ///< `data`, parsed on arrival unless blank.
  int version = 0;
  std::optional<int> segment_id;
};
ZELMORA_RECORD(AppConfigDto, id, data, config_data, version, segment_id);
inline const AppConfigDto AppConfigDto::DefualtConfig;

/// A set of endpoint addresses.
struct NetworkConfig {
  QString UUId;
  QString UdpRoomAddress;
  QString BaseApiAddress;
  QString GameCenterBaseUrl;
};
ZELMORA_RECORD(NetworkConfig, UUId, UdpRoomAddress, BaseApiAddress, GameCenterBaseUrl);

}  // namespace zelmora::records
