#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/level.h"
#include "records/suit.h"

namespace zelmora::records {

/// The currency of an entry price. The wallet's currencies have other codes.
enum class LiveOpsCurrencyType { None = 0, Coin = 1, Chip = 2, XP = 3 };
ZELMORA_ENUM(LiveOpsCurrencyType, None, Coin, Chip, XP);

enum class BucketState { Non = 0, WaitToStart = 1, Running = 2, End = 3, Claimed = 4, Expired = 5 };
ZELMORA_ENUM(BucketState, Non, WaitToStart, Running, End, Claimed, Expired);

enum class ParticipantState { Join = 0, Left = 1, Win = 2 };
ZELMORA_ENUM(ParticipantState, Join, Left, Win);

enum class LiveOpsEventType { BucketParticipantChanged = 0, BucketStatusUpdated = 1 };
ZELMORA_ENUM(LiveOpsEventType, BucketParticipantChanged, BucketStatusUpdated);

/// How far `RejoinTime` and `BucketEndDate` are ahead of UTC. `EndDate` is UTC.
inline constexpr std::chrono::minutes LiveOpsZoneOffset{210};

/// The prize of one rank.
struct LiveOpsPrize {
  PrizeMetaTypes Type{};
  int Value = 0;
  int ForRank = 0;
};
ZELMORA_RECORD(LiveOpsPrize, Type, Value, ForRank);

/// The price of joining; 0 is free.
struct LiveOpsEntryPrice {
  LiveOpsCurrencyType Type{};
  int Value = 0;
};
ZELMORA_RECORD(LiveOpsEntryPrice, Type, Value);

/// A running live-ops event.
struct ActiveLiveOpsDTO {
  bool CanJoinToAny = false;  ///< It may be joined whatever its rejoin time.
  int ID = 0;
  int Type = 0;
  QString Name;
  QString Description;
  std::optional<LiveOpsEntryPrice> Price;
  int JoinState = 0;
  std::vector<LiveOpsPrize> Prizes;
  DateTime EndDate;
  DateTime RejoinTime;
  std::optional<DateTime> BucketEndDate;
  records::BucketState BucketState{};
};
ZELMORA_RECORD(ActiveLiveOpsDTO, CanJoinToAny, ID, Type, Name, Description, Price, JoinState, Prizes, EndDate,
               RejoinTime, BucketEndDate, BucketState);

/// One member of a race.
struct LOUserData {
  QString UserId;
  QString Username;
  int Rank = 0;
  int Score = 0;
  std::optional<int> AvatarID = 0;
  std::optional<int> Trophy;
};
ZELMORA_RECORD(LOUserData, UserId, Username, Rank, Score, AvatarID, Trophy);

/// One event with the player's bucket.
struct LiveOpsDTO {
  int Id = 0;
  QString Name;
  int BucketID = 0;
  std::vector<LOUserData> Users;
  QString Winner;
  int LiveOpsGoal = 0;  ///< The score that wins the race.
  QString Description;
  QString MetaData;  ///< JSON text of a `SpecificLiveOpsMeta`.
  DateTime EndDate;
  std::optional<DateTime> BucketEndDate;
  DateTime RejoinTime;
  bool IsEligible = false;
  BucketState State{};
};
ZELMORA_RECORD(LiveOpsDTO, Id, Name, BucketID, Users, Winner, LiveOpsGoal, Description, MetaData, EndDate,
               BucketEndDate, RejoinTime, IsEligible, State);

/// The suit of a race.
struct SpecificLiveOpsMeta {
  ETrumpSuit Tag{};
};
ZELMORA_RECORD(SpecificLiveOpsMeta, Tag);

/// The answer to joining an event.
struct JoinLiveOpsRespondDTO {
  bool Joined = false;
};
ZELMORA_RECORD(JoinLiveOpsRespondDTO, Joined);

/// Pushed when a bucket changes.
struct LiveOpsLiveData {
  LiveOpsEventType Type{};
  QString Data;  ///< JSON text of a `LiveOpsLiveBucketStateDTO`, whatever `Type` says.
};
ZELMORA_RECORD(LiveOpsLiveData, Type, Data);

/// A bucket's new state.
struct LiveOpsLiveBucketStateDTO {
  int Type = 0;
  int ID = 0;
  BucketState State{};
  QString Winner;
};
ZELMORA_RECORD(LiveOpsLiveBucketStateDTO, Type, ID, State, Winner);

/// A change of one member of a bucket.
struct LiveOpsLiveParticipantDTO {
  ParticipantState State{};
  QString UserName;
};
ZELMORA_RECORD(LiveOpsLiveParticipantDTO, State, UserName);

/// Pushed when the player scores in a race.
struct LiveOpsScoreData {
  ETrumpSuit TrumpSuit{};
  int Score = 0;
};
ZELMORA_RECORD(LiveOpsScoreData, TrumpSuit, Score);

/// Pushed when a paid search for opponents has expired.
struct LiveOpsRefundData {
  int RefundAmount = 0;
  int UserBeforeCoin = 0;
};
ZELMORA_RECORD(LiveOpsRefundData, RefundAmount, UserBeforeCoin);

}  // namespace zelmora::records
