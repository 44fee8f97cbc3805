/*
 * Turns room commands into text and back, and decides which of them are fit for use. The JSON work
 * is left to the shared typed-command functions, to which this code supplies the list of commands,
 * the name comparison and ContentCheck. Read and IsWellFormed use the same ContentCheck, so a
 * stored command meets the same demands on its content as a received one.
 */
#include "hokm/match/commands/hokm_command_serializer.h"

#include <algorithm>
#include <ranges>

#include "realtime/room/typed_command.h"

namespace zelmora::hokm {
namespace {

bool NamesExactly(std::string_view received, std::string_view fullName) {
  return realtime::FullNameOf(received) == fullName;
}

bool IsTeamIndex(int index) {
  return index >= 0 && index < TeamCount;
}

// True for an empty list, so a player with no cards left still passes.
bool AreCards(const CardList& cards) {
  return std::ranges::all_of(cards, &HokmCardData::IsValid);
}

bool IsPlay(const PlayedCard& played) {
  return played.Key.IsValid() && played.Value.Address.IsSeat();
}

// Unlike a single hand, the deal itself must not be empty.
bool IsDeal(const Deal& deal) {
  return !deal.empty() &&
         std::ranges::all_of(deal, [](const auto& hand) { return hand.first.IsSeat() && AreCards(hand.second); });
}

// Needs exactly TeamCount teams of exactly MembersPerTeam players; a table with an empty place
// fails.
bool IsFullTable(const std::vector<Team>& teams) {
  const auto isSeated = [](const HokmPlayer& player) { return player.Address.IsSeat() && AreCards(player.Deck); };
  return teams.size() == TeamCount && std::ranges::all_of(teams, [&](const Team& team) {
           return IsTeamIndex(team.Index) && team.Members.size() == MembersPerTeam &&
                  std::ranges::all_of(team.Members, isSeated);
         });
}

/// What each command needs of its own members.
struct ContentCheck {
  bool operator()(const TrumpCallerCmd& cmd) const { return cmd.Caller.IsSeat(); }
  bool operator()(const TrumpSelectCmd& cmd) const { return IsDefined(cmd.Trump); }
  bool operator()(const PlayCardCmd& cmd) const { return cmd.Sender.IsSeat() && cmd.HokmCardData.IsValid(); }
  // The winner is a played card, so both the card and the seat that played it must hold.
  bool operator()(const RoundResultCmd& cmd) const { return IsPlay(cmd.Winner); }
  bool operator()(const SecondDealCmd& cmd) const { return IsDeal(cmd.Cards); }
  bool operator()(const InitialDealCmd& cmd) const { return IsDeal(cmd.InitialDeck); }
  bool operator()(const HandResultCmd& cmd) const { return IsTeamIndex(cmd.WinnerTeamIndex); }
  bool operator()(const EndGameCmd& cmd) const { return IsTeamIndex(cmd.WinnerTeamIndex); }
  bool operator()(const ChatCmd& cmd) const { return cmd.Sender.IsSeat() && IsDefined(cmd.HokmMessageType); }
  bool operator()(const KickCmd& cmd) const { return cmd.KickedAddress.IsSeat(); }
  bool operator()(const SenarioActionCmd& cmd) const {
    return cmd.Sender.IsSeat() && !cmd.Message.MessageKey.isEmpty();
  }
  bool operator()(const UserDisconnectCmd& cmd) const { return cmd.DcUserAddress.IsSeat(); }

  // An empty address map is refused explicitly, because all_of alone would accept it.
  bool operator()(const InitCmd& cmd) const {
    return IsFullTable(cmd.Teams) && !cmd.UserIdAddressMap.empty() &&
           std::ranges::all_of(cmd.UserIdAddressMap | std::views::values, &PlayerAddress::IsSeat);
  }

  // What is required grows with the state, and relies on the order of EGameState. Before
  // InitialDeal neither the caller nor the trump is checked, from InitialDeal on the caller must
  // be a seat, and from CardPlay on the trump must be defined too. The trick on the table may hold
  // from zero to SeatCount cards.
  bool operator()(const SyncCmd& cmd) const {
    const SyncData& table = cmd.Sync;
    return IsFullTable(table.Teams) && IsDefined(table.GameState) && table.TurnIndex >= 0 &&
           table.TurnIndex < SeatCount && table.PlayedCard.size() <= SeatCount &&
           std::ranges::all_of(table.PlayedCard, IsPlay) &&
           (table.GameState < EGameState::InitialDeal || table.TrumpCaller.IsSeat()) &&
           (table.GameState < EGameState::CardPlay || IsDefined(table.CurrentTrump));
  }

  // Overload resolution prefers the exact overloads above, so this takes only commands without
  // one, such as RequestLeaveCmd. A new command is accepted here unchecked until it gets its own
  // overload.
  bool operator()(const auto&) const { return true; }
};

}  // namespace

QString HokmCommandSerializer::Write(const HokmCommand& command) {
  return realtime::WriteTypedCommand(command);
}

HokmCommand HokmCommandSerializer::Read(const QString& text) {
  return realtime::ReadWellFormedCommand(std::type_identity<HokmCommand>(), text, NamesExactly, ContentCheck());
}

bool IsWellFormed(const HokmCommand& command) {
  return realtime::IsWellFormedCommand(command, ContentCheck());
}

}  // namespace zelmora::hokm
