/*
 * Keeps the mirror in step by passing the commands from its own bus to the rules, and records
 * after a trick the numbers that `GetHash` strings together.
 */
#include "hokm/match/rules/client_logic.h"

namespace zelmora::hokm {

QString SyncGameDto::GetHash() const {
  QString hash;
  for (const int part : {FirstTeamHandCount, SecondTeamHandCount, TeamTurnIndex, PlayerTurnIndex, WinnerCardCount}) {
    hash += QString::number(part);
  }
  return hash;
}

ClientLogic::ClientLogic(HokmCommandSender* sender) : Logic(sender) {
  HokmCommandBus.OnCommandArrived.Subscribe(this, &ClientLogic::OnCommand);
}

void ClientLogic::OnRoundResult(const RoundResultCmd& cmd) {
  RoundResult(cmd.Winner);
  // `RoundResult` has just given the turn to the winner, so this address must be read after it.
  const PlayerAddress winner = TurnIndex().Address();
  _syncGameDto = {.FirstTeamHandCount = TeamAt(0).Tricks,
                  .SecondTeamHandCount = TeamAt(1).Tricks,
                  .TeamTurnIndex = winner.TeamIndex,
                  .PlayerTurnIndex = winner.PlayerIndex,
                  .WinnerCardCount = PlayerAt(winner).DeckCount()};
}

}  // namespace zelmora::hokm
