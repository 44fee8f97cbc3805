#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "gofish/commands/go_fish_card_data.h"
#include "records/level.h"

// Everything that passes between a Go Fish table and its room. Build one by naming its members:
// `RequestSyncCmd{.SenderIndex = seat}`.

namespace zelmora::gofish {

enum class GoFishCommandType {
  StartGame = 0,
  ChangeTurn = 1,
  RequestCard = 2,
  RespondToCardRequest = 3,
  DrawCard = 4,
  CollectSet = 5,
  UpdateScores = 6,
  EndGame = 7,
  RequestSync = 8,
  Sync = 9,
  UserDisconnect = 10,
  LeaveRespond = 11,
  RequestLeave = 12,
  Kick = 13,
  InactiveUser = 14,
};

enum class DcReason { Kicked = 0, Leave = 1 };
enum class KickReason { None = 0, InactiveUser = 1 };

/// The sender of the commands that the server makes.
inline constexpr int NoSeat = -1;

/// One seat's deal.
struct GoFishPlayerInitData {
  CardList Hand;
  int PlayerIndex = 0;
};
ZELMORA_RECORD(GoFishPlayerInitData, Hand, PlayerIndex);

/// One seat in a full state.
struct GoFishSyncPlayerData {
  QString UserId;
  int Score = 0;
  int Index = 0;
  CardList Hand;
};
ZELMORA_RECORD(GoFishSyncPlayerData, UserId, Score, Index, Hand);

/// The server's turn timer.
struct TurnTimer {
  double Interval = 0;  ///< The milliseconds that the turn has left.
};
ZELMORA_RECORD(TurnTimer, Interval);

/// One player's result of a game.
struct UserEndGameResult {
  QString UserId;
  int Index = 0;
  bool IsWin = false;
  int Score = 0;
  int CoinsBefore = 0;
  int CoinsAfter = 0;
  int ChipsBefore = 0;
  int ChipsAfter = 0;
  int TrophyBefore = 0;
  int TrophyAfter = 0;
  int XpBefore = 0;
  int XpAfter = 0;
  int TotalWins = 0;
  int TotalLoses = 0;
  int userXpLevelId = 0;
  int userTrophyLevelId = 0;
  records::UserNewLvlsAndPrize UserNewLevelsAndPrizes;
};
ZELMORA_RECORD(UserEndGameResult, UserId, Index, IsWin, Score, CoinsBefore, CoinsAfter, ChipsBefore, ChipsAfter,
               TrophyBefore, TrophyAfter, XpBefore, XpAfter, TotalWins, TotalLoses, userXpLevelId, userTrophyLevelId,
               UserNewLevelsAndPrizes);

/// What every command has, after its own members: its name on the wire, its code and its sender.
#define ZELMORA_GO_FISH_COMMAND(Class, Code)                                                                     \
  static constexpr std::string_view JsonTypeName = "Zelmora.Common.GoFish.Commands." #Class ", Assembly-CSharp"; \
  GoFishCommandType Type = GoFishCommandType::Code;                                                              \
  int SenderIndex = NoSeat

/// The deal.
struct StartGameCmd {
  std::vector<GoFishPlayerInitData> PlayersInitData;
  int DeckCount = 0;  ///< The cards left in the pile.
  ZELMORA_GO_FISH_COMMAND(StartGameCmd, StartGame);
};
ZELMORA_RECORD(StartGameCmd, PlayersInitData, DeckCount, Type, SenderIndex);

/// A seat's turn begins.
struct ChangeTurnCmd {
  int CurrentPlayerIndex = 0;
  QString GameStateHash;
  ZELMORA_GO_FISH_COMMAND(ChangeTurnCmd, ChangeTurn);
};
ZELMORA_RECORD(ChangeTurnCmd, CurrentPlayerIndex, GameStateHash, Type, SenderIndex);

/// The sender asks another seat for a rank. The server relays it to every seat, the sender included.
struct RequestCardCmd {
  int TargetIndex = 0;
  int RequestedCardRank = 0;
  ZELMORA_GO_FISH_COMMAND(RequestCardCmd, RequestCard);
};
ZELMORA_RECORD(RequestCardCmd, TargetIndex, RequestedCardRank, Type, SenderIndex);

/// The asked seat hands its cards over, or has none of the rank.
struct RespondToCardRequestCmd {
  int RequesterIndex = 0;
  int TargetIndex = 0;
  bool IsGoFish = false;
  CardList GivenCards;
  ZELMORA_GO_FISH_COMMAND(RespondToCardRequestCmd, RespondToCardRequest);
};
ZELMORA_RECORD(RespondToCardRequestCmd, RequesterIndex, TargetIndex, IsGoFish, GivenCards, Type, SenderIndex);

/// A seat takes a card from the pile.
struct DrawCardCmd {
  int PlayerIndex = 0;
  GoFishCardData Card;
  bool IsRequestedCardDrawn = false;
  ZELMORA_GO_FISH_COMMAND(DrawCardCmd, DrawCard);
};
ZELMORA_RECORD(DrawCardCmd, PlayerIndex, Card, IsRequestedCardDrawn, Type, SenderIndex);

/// A seat lays down all four cards of a rank.
struct CompleteSetCollectedCmd {
  int PlayerIndex = 0;
  int CompletedRank = 0;
  int Score = 0;  ///< The seat's new total.
  ZELMORA_GO_FISH_COMMAND(CompleteSetCollectedCmd, CollectSet);
};
ZELMORA_RECORD(CompleteSetCollectedCmd, PlayerIndex, CompletedRank, Score, Type, SenderIndex);

/// Every seat's score.
struct UpdateScoresCmd {
  std::map<int, int> Scores;
  ZELMORA_GO_FISH_COMMAND(UpdateScoresCmd, UpdateScores);
};
ZELMORA_RECORD(UpdateScoresCmd, Scores, Type, SenderIndex);

/// The receiving player's own result.
struct EndGameCmd {
  std::optional<UserEndGameResult> EndGameResult;  ///< Present in every command that the reader lets through.
  ZELMORA_GO_FISH_COMMAND(EndGameCmd, EndGame);
};
ZELMORA_RECORD(EndGameCmd, EndGameResult, Type, SenderIndex);

/// Asks for a `SyncCmd`.
struct RequestSyncCmd {
  ZELMORA_GO_FISH_COMMAND(RequestSyncCmd, RequestSync);
};
ZELMORA_RECORD(RequestSyncCmd, Type, SenderIndex);

/// The whole table.
struct SyncCmd {
  int PlayerTurnIndex = 0;
  std::vector<GoFishSyncPlayerData> PlayersData;
  int DeckCount = 0;
  int RequesterIndex = 0;
  std::optional<TurnTimer> PlayerTimeoutTimer;
  ZELMORA_GO_FISH_COMMAND(SyncCmd, Sync);
};
ZELMORA_RECORD(SyncCmd, PlayerTurnIndex, PlayersData, DeckCount, RequesterIndex, PlayerTimeoutTimer, Type, SenderIndex);

/// A player has left the table.
struct UserDisconnectCmd {
  gofish::DcReason DcReason{};
  QString DcUserId;
  ZELMORA_GO_FISH_COMMAND(UserDisconnectCmd, UserDisconnect);
};
ZELMORA_RECORD(UserDisconnectCmd, DcReason, DcUserId, Type, SenderIndex);

/// The server has let a seat go.
struct LeaveRespondCmd {
  int LeavedUserIndex = 0;
  ZELMORA_GO_FISH_COMMAND(LeaveRespondCmd, LeaveRespond);
};
ZELMORA_RECORD(LeaveRespondCmd, LeavedUserIndex, Type, SenderIndex);

/// Asks to leave the table.
struct LeaveRequestCmd {
  ZELMORA_GO_FISH_COMMAND(LeaveRequestCmd, RequestLeave);
};
ZELMORA_RECORD(LeaveRequestCmd, Type, SenderIndex);

/// The server has removed a player.
struct KickCmd {
  int KickedPlayerIndex = 0;
  ZELMORA_GO_FISH_COMMAND(KickCmd, Kick);
};
ZELMORA_RECORD(KickCmd, KickedPlayerIndex, Type, SenderIndex);

/// The server has removed a player who let too many turns run out.
struct InactiveUserCmd {
  int KickedPlayerIndex = 0;
  gofish::KickReason KickReason{};
  ZELMORA_GO_FISH_COMMAND(InactiveUserCmd, InactiveUser);
};
ZELMORA_RECORD(InactiveUserCmd, KickedPlayerIndex, KickReason, Type, SenderIndex);

#undef ZELMORA_GO_FISH_COMMAND

/// In the order in which the reader tries the classes.
using GoFishCommand = std::variant<ChangeTurnCmd, CompleteSetCollectedCmd, DrawCardCmd, EndGameCmd, InactiveUserCmd,
                                   KickCmd, LeaveRequestCmd, LeaveRespondCmd, RequestCardCmd, RequestSyncCmd,
                                   RespondToCardRequestCmd, StartGameCmd, SyncCmd, UpdateScoresCmd, UserDisconnectCmd>;

}  // namespace zelmora::gofish
