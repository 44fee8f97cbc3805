#include "hokm/match/rules/client_logic.h"

#include <algorithm>

#include "realtime/transport/network_log.h"

namespace zelmora::hokm {
namespace {

template <class... Checks>
struct Overloaded : Checks... {
  using Checks::operator()...;
};

/// Every seat of both teams, each a seat of the table, so that a later address finds its player by position.
bool IsFullTable(const std::vector<Team>& teams) {
  return teams.size() == TeamCount && std::ranges::all_of(teams, [](const Team& team) {
           return team.Members.size() == MembersPerTeam &&
                  std::ranges::all_of(team.Members, [](const HokmPlayer& player) { return player.Address.IsSeat(); });
         });
}

}  // namespace

QString SyncGameDto::GetHash() const {
  QString hash;
  for (const int part : {FirstTeamHandCount, SecondTeamHandCount, TeamTurnIndex, PlayerTurnIndex, WinnerCardCount}) {
    hash += QString::number(part);
  }
  return hash;
}

ClientLogic::ClientLogic(HokmCommandSender* sender) : Logic(sender) {
  HokmCommandBus.OnCommandArrived.Subscribe(this, &ClientLogic::Apply);
}

void ClientLogic::Apply(const HokmCommand& command) {
  if (FitsTheTable(command)) return OnCommand(command);
  const int type = std::visit([](const auto& cmd) { return static_cast<int>(cmd.Type); }, command);
  qCWarning(realtime::NetworkLog,
            "A room command of type %d was ignored: it names a seat or a team that the table lacks.", type);
}

bool ClientLogic::HasSeat(PlayerAddress address) const {
  return address.IsSeat() && static_cast<std::size_t>(address.TeamIndex) < Teams.size() &&
         static_cast<std::size_t>(address.PlayerIndex) < TeamAt(address.TeamIndex).Members.size();
}

bool ClientLogic::FitsTheTable(const HokmCommand& command) const {
  const auto dealtToSeats = [this](const Deal& deal) {
    return std::ranges::all_of(deal, [this](const auto& hand) { return HasSeat(hand.first); });
  };
  const auto fits =
      Overloaded{[](const InitCmd& cmd) { return IsFullTable(cmd.Teams); },
                 [&](const TrumpCallerCmd& cmd) { return HasSeat(cmd.Caller); },
                 [&](const InitialDealCmd& cmd) { return dealtToSeats(cmd.InitialDeck); },
                 [&](const SecondDealCmd& cmd) { return dealtToSeats(cmd.Cards); },
                 [&](const PlayCardCmd& cmd) { return HasSeat(cmd.Sender); },
                 [&](const RoundResultCmd& cmd) { return HasSeat(cmd.Winner.Value.Address); },
                 [&](const HandResultCmd& cmd) {
                   return cmd.WinnerTeamIndex >= 0 && static_cast<std::size_t>(cmd.WinnerTeamIndex) < Teams.size();
                 },
                 [](const SyncCmd& cmd) {
                   const SyncData& table = cmd.Sync;
                   return IsFullTable(table.Teams) && table.TurnIndex >= 0 && table.TurnIndex < SeatCount &&
                          std::ranges::all_of(
                              table.PlayedCard, [](const PlayedCard& played) { return played.Value.Address.IsSeat(); });
                 },
                 [](const auto&) { return true; }};
  return std::visit(fits, command);
}

void ClientLogic::OnRoundResult(const RoundResultCmd& cmd) {
  RoundResult(cmd.Winner);
  if (Teams.size() < TeamCount) return;
  const PlayerAddress winner = TurnIndex().Address();
  _syncGameDto = {.FirstTeamHandCount = TeamAt(0).Tricks,
                  .SecondTeamHandCount = TeamAt(1).Tricks,
                  .TeamTurnIndex = winner.TeamIndex,
                  .PlayerTurnIndex = winner.PlayerIndex,
                  .WinnerCardCount = PlayerAt(winner).DeckCount()};
}

}  // namespace zelmora::hokm
