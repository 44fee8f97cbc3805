#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::records {

enum class LevelType {
  XPBase = 0,
  TrophyBase = 1,
  WinBase = 2,
  Achivment = 3,
  LeaderBoard = 4,
  KingOfTheHill = 5,
  LocalLeaderboard = 6,
};
ZELMORA_ENUM(LevelType, XPBase, TrophyBase, WinBase, Achivment, LeaderBoard, KingOfTheHill, LocalLeaderboard);

enum class LevelMetaType { Asset = 0, Url = 1, WinAmount = 2, LoseAmount = 3, DefaultFocusTableId = 4 };
ZELMORA_ENUM(LevelMetaType, Asset, Url, WinAmount, LoseAmount, DefaultFocusTableId);

enum class PrizeMetaTypes {
  Message = 0,
  Coin = 1,
  Deck = 2,
  Equipment = 3,
  Avatar = 4,
  Achivment = 5,
  Trophy = 6,
  Table = 7,
  Cheap = 8,
  Xp = 9,
};
ZELMORA_ENUM(PrizeMetaTypes, Message, Coin, Deck, Equipment, Avatar, Achivment, Trophy, Table, Cheap, Xp);

/// One fact about a level; the value is a text even where it means a number.
struct LvlMeta {
  LevelMetaType Type{};
  QString Amount;
};
ZELMORA_RECORD(LvlMeta, Type, Amount);

/// One item of a prize.
struct PrizeMetaViewModel {
  PrizeMetaTypes Type{};
  QString Icon;
  QString Data;  ///< A count in digits, an avatar key or a localization key, by `Type`.
};
ZELMORA_RECORD(PrizeMetaViewModel, Type, Icon, Data);

/// One step of the trophy-league or XP ladder. Both bounds are inclusive.
struct LevelDTO {
  int id = 0;
  int type = 0;  ///< A `LevelType` code.
  int version = 0;
  std::optional<int> segment_id;
  QString title;                         ///< A league's localization key, or an XP level's number.
  std::vector<LvlMeta> Lvl_meta_casted;  ///< `lvl_meta`, parsed at start-up.
  int from_amount = 0;
  int to_amount = 0;
  QString lvl_meta;    ///< JSON text of a list of `LvlMeta`.
  QString prize_meta;  ///< JSON text of a list of `PrizeMetaViewModel`.
  std::optional<int> max_chip_cap;
  QString min_client_version;
  QString max_client_version;
  std::optional<int> level_index;
};
ZELMORA_RECORD(LevelDTO, id, type, version, segment_id, title, Lvl_meta_casted, from_amount, to_amount, lvl_meta,
               prize_meta, max_chip_cap, min_client_version, max_client_version, level_index);

/// A user's place on a ladder.
struct UserLevelViewModel {
  int LevelId = 0;  ///< 0 when no level contains the amount.
  std::optional<int> PreviosLevelId;
  QString LevelTitle;
  std::vector<LvlMeta> LevelMetaData;
  std::vector<PrizeMetaViewModel> PrizeMetaData;
  std::optional<int> LevelBottomAmount;
  std::optional<int> LevelTopAmount;
  std::optional<int> UserCurrentAmount;
  std::optional<int> LevelProgressPrc;
  std::optional<int> level_index;
};
ZELMORA_RECORD(UserLevelViewModel, LevelId, PreviosLevelId, LevelTitle, LevelMetaData, PrizeMetaData, LevelBottomAmount,
               LevelTopAmount, UserCurrentAmount, LevelProgressPrc, level_index);

/// A prize that the user has earned. Two records with one `Id` are the same prize.
struct UserPrizeViewModel {
  std::int64_t Id = 0;
  std::optional<int> LeveId;
  std::optional<int> EventId;
  QString LeaderbordEnum;
  LevelType PrizeLevelType{};
  std::vector<PrizeMetaViewModel> PrizeMeta;
  bool IsConsumed = false;
  DateTime EarnedDdate;
  std::optional<DateTime> Consumed_date;
  QString MetaData;
};
ZELMORA_RECORD(UserPrizeViewModel, Id, LeveId, EventId, LeaderbordEnum, PrizeLevelType, PrizeMeta, IsConsumed,
               EarnedDdate, Consumed_date, MetaData);

/// The user's levels and prizes after a match or a prize claim.
struct UserNewLvlsAndPrize {
  std::optional<UserLevelViewModel> UserNewXpLevel;
  std::optional<UserLevelViewModel> UserNewTrophyLevel;
  std::vector<UserPrizeViewModel> UserNewPrizes;
};
ZELMORA_RECORD(UserNewLvlsAndPrize, UserNewXpLevel, UserNewTrophyLevel, UserNewPrizes);

}  // namespace zelmora::records
