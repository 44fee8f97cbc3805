#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/vocabulary.h"
#include "records/level.h"
#include "records/reward.h"

namespace zelmora::records {

enum class RateUsResult { Never = 0, Ok = 1, Cancel = 2 };
ZELMORA_ENUM(RateUsResult, Never, Ok, Cancel);

/// The segments that the server assigns. They travel as their names.
enum class SegmentationType { SinglePlayer = 0, NewUserJourney = 1 };
ZELMORA_ENUM(SegmentationType, SinglePlayer, NewUserJourney);

/// The player's answer to the rate-us prompt.
struct UserRateUs {
  records::RateUsResult RateUsResult{};
  int StarCount = 0;
  QString Message;
};
ZELMORA_RECORD(UserRateUs, RateUsResult, StarCount, Message);

/// The id of the worn package of each kind.
struct EquiptedItems {
  int card = 0;
  int avatar = 0;
  int sigil = 0;
  int belonging = 0;
};
ZELMORA_RECORD(EquiptedItems, card, avatar, sigil, belonging);

/// The worn packages in the member order that the room servers use.
struct EquippedItems {
  int card = 0;
  int sigil = 0;
  int avatar = 0;
  int belonging = 0;
};
ZELMORA_RECORD(EquippedItems, card, sigil, avatar, belonging);

/// The signed-in user. One object is shared for the whole run and changed in place.
struct UserDto {
  QString user_id;
  QString name = u""_s;
  QString email = u""_s;
  QString phone;
  int tutorial_step = 0;  ///< 0 until the welcome has been shown.
  int wins = 0;
  int loses = 0;
  int leaves = 0;
  int coins = 0;
  int chips = 0;
  std::optional<int> segment_id;
  std::optional<int> exp;
  bool isNewUser = false;
  std::vector<QString> SegmentationTypes;
  std::optional<int> trophy;
  std::optional<int> name_changes;
  std::optional<UserVideoAd> video_ad;
  std::optional<UserWOF> wof;
  std::optional<UserLevelViewModel> UserXPLevelInfo;
  UserLevelViewModel UserTrophyLevelInfo;
  std::vector<UserPrizeViewModel> UserPrizes;
  records::EquiptedItems EquiptedItems;
  std::vector<int> OwnedItems;  ///< Package ids.
  std::vector<QString> UserRefferes;
  std::vector<int> UserFreeCoins;  ///< Ids of the offers already used.
  std::optional<UserRateUs> rate_us;
  std::optional<DailyAdsDto> DailyAdsStat;
};
ZELMORA_RECORD(UserDto, user_id, name, email, phone, tutorial_step, wins, loses, leaves, coins, chips, segment_id, exp,
               isNewUser, SegmentationTypes, trophy, name_changes, video_ad, wof, UserXPLevelInfo, UserTrophyLevelInfo,
               UserPrizes, EquiptedItems, OwnedItems, UserRefferes, UserFreeCoins, rate_us, DailyAdsStat);

/// What the other players at a table see of a participant.
struct UserVM {
  QString user_id;
  QString name = u""_s;
  std::optional<int> exp;
  std::optional<int> avatar_id = 0;
  std::optional<int> trophy;
  std::vector<QString> friends;
};
ZELMORA_RECORD(UserVM, user_id, name, exp, avatar_id, trophy, friends);

/// Another player's public profile.
struct GetOtherUsersWithIsFriendStatus {
  QString user_id;
  QString name = u""_s;
  int coins = 0;
  QString email = u""_s;
  int exp = 0;
  int loses = 0;
  int wins = 0;
  std::optional<std::int64_t> total_play_time = 0;
  int trophy = 0;
  bool is_friend = false;
  int avatar_id = 0;
};
ZELMORA_RECORD(GetOtherUsersWithIsFriendStatus, user_id, name, coins, email, exp, loses, wins, total_play_time, trophy,
               is_friend, avatar_id);

/// A player's look and name.
struct UserExtraInfo {
  int AvatarIndex = 0;
  QString DisplayName;
};
ZELMORA_RECORD(UserExtraInfo, AvatarIndex, DisplayName);

/// The answer to a change of the display name.
struct UserNameChangeResult {
  bool IsSuccess = false;
  QString Message;  ///< A localization key, on failure.
  QString OldName;
  QString NewName;
};
ZELMORA_RECORD(UserNameChangeResult, IsSuccess, Message, OldName, NewName);

/// The answer to a change of the linked address or number.
struct ChangeEmailOrPhoneResult {
  bool IsSuccess = false;
  int BeforCoin = 0;
  int AfterCoin = 0;
  QString Message;
};
ZELMORA_RECORD(ChangeEmailOrPhoneResult, IsSuccess, BeforCoin, AfterCoin, Message);

/// Whether the server stored the push token.
struct FCMTokenData {
  bool Updated = false;
};
ZELMORA_RECORD(FCMTokenData, Updated);

}  // namespace zelmora::records
