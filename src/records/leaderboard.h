#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/level.h"

namespace zelmora::records {

/// Travels by name in the request path.
enum class LeaderboardType { weekly = 0, seasonal = 1, default_ = 2, localLedearBoard = 3 };
ZELMORA_ENUM(LeaderboardType, weekly, seasonal, default_, localLedearBoard);

enum class BucketStateDto { noAvailable = 0, active = 1, started = 2, ended = 3, expired = 4 };
ZELMORA_ENUM(BucketStateDto, noAvailable, active, started, ended, expired);

/// One row of a leaderboard.
struct LeaderBoardUser {
  QString UserId;
  QString Name = u""_s;
  int XpAmoumt = 50;
  std::optional<int> AvatarId = 0;
  int Value = 0;  ///< The score on this board.
  std::int64_t Rank = 0;
  int Trophy = 0;
  int Wins = 0;
  std::optional<int> userWins;
  std::optional<int> userLoses;
  int userXpLevelId = 0;
  int userTrophyLevelId = 0;
  std::optional<UserLevelViewModel> userTrophyLevelInfo;
};
ZELMORA_RECORD(LeaderBoardUser, UserId, Name, XpAmoumt, AvatarId, Value, Rank, Trophy, Wins, userWins, userLoses,
               userXpLevelId, userTrophyLevelId, userTrophyLevelInfo);

/// A row with its neighbours. Its `Trophy` and `Wins` take the place of the inherited ones.
struct LocalLeaderboardUserDTO : LeaderBoardUser {
  std::optional<int> Trophy;
  std::optional<int> Wins;
  std::vector<LeaderBoardUser> LocalNeighborsUsers;
};
ZELMORA_DERIVED_RECORD(LocalLeaderboardUserDTO, LeaderBoardUser, Trophy, Wins, LocalNeighborsUsers);

/// The prizes of one rank.
struct LeaderBoardPrizeViewModel {
  int ForRank = 0;
  std::vector<PrizeMetaViewModel> Prizes;
};
ZELMORA_RECORD(LeaderBoardPrizeViewModel, ForRank, Prizes);

/// A leaderboard as the signed-in player sees it.
struct HokmLeaderboard {
  DateTime NextReset;
  DateTime EndDate;
  std::vector<LeaderBoardUser> TopUsers;
  std::optional<LeaderBoardUser> CurrentUser = LeaderBoardUser();
  std::vector<LeaderBoardUser> LocalNeighborsUsers;
  std::vector<LeaderBoardPrizeViewModel> Prize;
  std::vector<UserPrizeViewModel> LeaderboardErnedPrizes;
};
ZELMORA_RECORD(HokmLeaderboard, NextReset, EndDate, TopUsers, CurrentUser, LocalNeighborsUsers, Prize,
               LeaderboardErnedPrizes);

/// The best players of each named board.
struct HokmTopPlayersLeaderBoard {
  std::map<QString, std::vector<LeaderBoardUser>> TopPlayersLeaderBoards;
};
ZELMORA_RECORD(HokmTopPlayersLeaderBoard, TopPlayersLeaderBoards);

/// The player's event bucket: a small group that competes for a limited time.
struct BucketDTO {
  BucketStateDto bucketStateDto{};
  DateTime ExpirationTime;  ///< Counted down to while `ended`.
  DateTime EndTime;         ///< Counted down to while `started`.
  DateTime CreatedAt;
  DateTime StartedAt;  ///< Counted down to while `active`.
  int MaxCapacity = 0;
  int MinCapacity = 0;
  bool IsActive = false;
  bool IsStarted = false;
};
ZELMORA_RECORD(BucketDTO, bucketStateDto, ExpirationTime, EndTime, CreatedAt, StartedAt, MaxCapacity, MinCapacity,
               IsActive, IsStarted);

/// What the player earned in a finished bucket.
struct LLBClaimReward {
  QString message = u"دریافت کنید"_s;
  int coins = 0;
  int rank = -1;
};
ZELMORA_RECORD(LLBClaimReward, message, coins, rank);

/// The ranking of the player's bucket.
struct LLBDTO {
  std::optional<records::HokmLeaderboard> HokmLeaderboard = records::HokmLeaderboard();
  std::optional<LLBClaimReward> LeaderboardErnedPrizes = LLBClaimReward();
  std::optional<BucketDTO> BucketData = BucketDTO();
};
ZELMORA_RECORD(LLBDTO, HokmLeaderboard, LeaderboardErnedPrizes, BucketData);

/// Pushed when the player's bucket changes state.
struct LLBStatePushEvent {
  BucketStateDto State{};
};
ZELMORA_RECORD(LLBStatePushEvent, State);

/// The answer to claiming a bucket's reward.
struct ClaimRewardResponseDTO {
  QString message = u""_s;
  bool IsConsume = false;
};
ZELMORA_RECORD(ClaimRewardResponseDTO, message, IsConsume);

/// The description of an event.
struct EventDataDTO {
  int EventId = 0;
  QString EventName;
  QString EventDescription;
  DateTime StartTime;
  DateTime EndTime;
  bool IsActive = false;
};
ZELMORA_RECORD(EventDataDTO, EventId, EventName, EventDescription, StartTime, EndTime, IsActive);

}  // namespace zelmora::records
