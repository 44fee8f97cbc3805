#pragma once

#include <map>
#include <variant>
#include <vector>

#include "hokm/match/model/game_state.h"
#include "records/match_config.h"
#include "records/match_result.h"

// Everything that passes between a table and its room. The server relays the client's commands to every seat, the
// sender included. Build one by naming its members: `PlayCardCmd{.HokmCardData = card, .Sender = seat}`.

namespace zelmora::hokm {

enum class HokmCommandType {
  TrumpCaller = 0,
  TrumpSelect = 1,
  PlayCard = 2,
  RoundResult = 3,
  Init = 5,
  SecondDeal = 6,
  HandResult = 7,
  InitialDeal = 8,
  EndGame = 9,
  Sync = 10,
  Chat = 11,
  Kick = 12,
  SenarioOptions = 13,
  SenarioAction = 14,
  RequestSync = 15,
  RequestLeave = 16,
  LeaveRespond = 17,
  UserDisconnect = 18,
  ServerMessage = 19,
};

enum class PlayCardType { Normal = 0, Cut = 1 };
enum class KickReason { None = 0, InactiveUser = 1 };
enum class DcReason { Kicked = 0, Leave = 1 };
enum class SenarioTypes { Chat = 0, PlayCard = 1 };
enum class SenarioTags { Sad = 0, Encouragement = 1, Proud = 2, WTF = 3, Humiliation = 4 };
enum class HokmMessageType { emoji = 0, Text = 1 };
ZELMORA_ENUM(HokmMessageType, emoji, Text);

enum class ServerMessageType {
  ReconnectFailedForJoinedAsBot = 0,
  ReconnectFailedRoomEnded = 1,
  ReconnectFailedUserNotFound = 2,
  ReconnectFailedRoomAlreadyStarted = 3,
  ReconnectFailedUserAlreadyConnected = 4,
  ReconnectFailedUserLeft = 5,
  ReconnectFailedUserKicked = 6,
  ReconnectFailedInvalidUserState = 7,
};

/// A canned chat phrase.
struct SenarioTagMessage {
  static constexpr std::string_view JsonTypeName = "Zelmora.Common.Hokm.Commands.SenarioTagMessage, Assembly-CSharp";

  SenarioTags Tag{};
  QString MessageKey;  ///< A localization key.
};
ZELMORA_RECORD(SenarioTagMessage, Tag, MessageKey);

/// What every command has, after its own members: its name on the wire, its code and its sender.
#define ZELMORA_HOKM_COMMAND(Name)                                                                               \
  static constexpr std::string_view JsonTypeName = "Zelmora.Common.Hokm.Commands." #Name "Cmd, Assembly-CSharp"; \
  HokmCommandType Type = HokmCommandType::Name;                                                                  \
  PlayerAddress Sender

/// Names the Hakem of a hand.
struct TrumpCallerCmd {
  PlayerAddress Caller;
  ZELMORA_HOKM_COMMAND(TrumpCaller);
};
ZELMORA_RECORD(TrumpCallerCmd, Caller, Type, Sender);

/// The Hakem's choice. The client sends it with the sender `PlayerAddress::Server`.
struct TrumpSelectCmd {
  ETrumpSuit Trump{};
  ZELMORA_HOKM_COMMAND(TrumpSelect);
};
ZELMORA_RECORD(TrumpSelectCmd, Trump, Type, Sender);

/// The sender plays a card.
struct PlayCardCmd {
  hokm::HokmCardData HokmCardData;
  hokm::PlayCardType PlayCardType{};
  ZELMORA_HOKM_COMMAND(PlayCard);
};
ZELMORA_RECORD(PlayCardCmd, HokmCardData, PlayCardType, Type, Sender);

/// Ends a trick.
struct RoundResultCmd {
  PlayedCard Winner;
  QString GameStateHash;
  ZELMORA_HOKM_COMMAND(RoundResult);
};
ZELMORA_RECORD(RoundResultCmd, Winner, GameStateHash, Type, Sender);

/// Opens a match.
struct InitCmd {
  std::vector<Team> Teams;
  std::map<QString, PlayerAddress> UserIdAddressMap;
  records::MatchConfig Config;
  ZELMORA_HOKM_COMMAND(Init);
};
ZELMORA_RECORD(InitCmd, Teams, UserIdAddressMap, Config, Type, Sender);

/// The cards that follow the choice of the trump.
struct SecondDealCmd {
  Deal Cards;
  ZELMORA_HOKM_COMMAND(SecondDeal);
};
ZELMORA_RECORD(SecondDealCmd, Cards, Type, Sender);

/// Ends a hand.
struct HandResultCmd {
  int WinnerTeamIndex = 0;
  hokm::WinStatus WinStatus{};
  int NewScore = 0;  ///< The winning team's score with this hand.
  ZELMORA_HOKM_COMMAND(HandResult);
};
ZELMORA_RECORD(HandResultCmd, WinnerTeamIndex, WinStatus, NewScore, Type, Sender);

/// The first five cards of each seat.
struct InitialDealCmd {
  Deal InitialDeck;
  ZELMORA_HOKM_COMMAND(InitialDeal);
};
ZELMORA_RECORD(InitialDealCmd, InitialDeck, Type, Sender);

/// Ends the match.
struct EndGameCmd {
  int WinnerTeamIndex = 0;
  std::vector<records::EndMatchUserResult> EndUsersResult;
  int TotalPlayedMinuts = 0;
  ZELMORA_HOKM_COMMAND(EndGame);
};
ZELMORA_RECORD(EndGameCmd, WinnerTeamIndex, EndUsersResult, TotalPlayedMinuts, Type, Sender);

/// Answers `RequestSyncCmd`.
struct SyncCmd {
  SyncData Sync;
  bool IsRoomRecovery = false;
  ZELMORA_HOKM_COMMAND(Sync);
};
ZELMORA_RECORD(SyncCmd, Sync, IsRoomRecovery, Type, Sender);

/// A text or an emoji from the sender.
struct ChatCmd {
  hokm::HokmMessageType HokmMessageType{};
  QString Message;
  ZELMORA_HOKM_COMMAND(Chat);
};
ZELMORA_RECORD(ChatCmd, HokmMessageType, Message, Type, Sender);

/// The server has taken a player off the table.
struct KickCmd {
  hokm::KickReason KickReason{};
  PlayerAddress KickedAddress;
  ZELMORA_HOKM_COMMAND(Kick);
};
ZELMORA_RECORD(KickCmd, KickReason, KickedAddress, Type, Sender);

/// Offers canned phrases that fit the moment.
struct SenarioOptionsCmd {
  SenarioTypes SenarioType{};
  std::vector<SenarioTagMessage> MessageOptions;
  ZELMORA_HOKM_COMMAND(SenarioOptions);
};
ZELMORA_RECORD(SenarioOptionsCmd, SenarioType, MessageOptions, Type, Sender);

/// A canned phrase from the sender.
struct SenarioActionCmd {
  SenarioTypes SenarioType{};
  SenarioTagMessage Message;
  ZELMORA_HOKM_COMMAND(SenarioAction);
};
ZELMORA_RECORD(SenarioActionCmd, SenarioType, Message, Type, Sender);

/// Asks for the whole table.
struct RequestSyncCmd {
  bool IsRoomRecovery = false;
  ZELMORA_HOKM_COMMAND(RequestSync);
};
ZELMORA_RECORD(RequestSyncCmd, IsRoomRecovery, Type, Sender);

/// The sender gives up the seat.
struct RequestLeaveCmd {
  ZELMORA_HOKM_COMMAND(RequestLeave);
};
ZELMORA_RECORD(RequestLeaveCmd, Type, Sender);

/// Answers `RequestLeaveCmd`.
struct LeaveRespondCmd {
  ZELMORA_HOKM_COMMAND(LeaveRespond);
};
ZELMORA_RECORD(LeaveRespondCmd, Type, Sender);

/// A player has left the table.
struct UserDisconnectCmd {
  hokm::DcReason DcReason{};
  PlayerAddress DcUserAddress;
  ZELMORA_HOKM_COMMAND(UserDisconnect);
};
ZELMORA_RECORD(UserDisconnectCmd, DcReason, DcUserAddress, Type, Sender);

/// Why the server will not seat this player.
struct ServerMessageCmd {
  ServerMessageType MessageType{};
  ZELMORA_HOKM_COMMAND(ServerMessage);
};
ZELMORA_RECORD(ServerMessageCmd, MessageType, Type, Sender);

#undef ZELMORA_HOKM_COMMAND

using HokmCommand =
    std::variant<TrumpCallerCmd, TrumpSelectCmd, PlayCardCmd, RoundResultCmd, InitCmd, SecondDealCmd, HandResultCmd,
                 InitialDealCmd, EndGameCmd, SyncCmd, ChatCmd, KickCmd, SenarioOptionsCmd, SenarioActionCmd,
                 RequestSyncCmd, RequestLeaveCmd, LeaveRespondCmd, UserDisconnectCmd, ServerMessageCmd>;

}  // namespace zelmora::hokm
