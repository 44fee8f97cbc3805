#pragma once

#include "hokm/match/commands/hokm_command_handler.h"
#include "hokm/match/rules/logic.h"

namespace zelmora::hokm {

/// The state after a trick, which the server checks against its own.
struct SyncGameDto {
  int FirstTeamHandCount = 0;
  int SecondTeamHandCount = 0;
  int TeamTurnIndex = 0;
  int PlayerTurnIndex = 0;
  int WinnerCardCount = 0;

  /// The five numbers in decimal, one after the other.
  QString GetHash() const;
};

/// The mirror of an online table: the rules, driven by the commands that pass through its bus.
class ClientLogic final : public Logic, public IHokmCommandHandler {
 public:
  /// Sends through the room's terminal.
  explicit ClientLogic(HokmCommandSender* sender = nullptr);

  /// As of the latest trick.
  QString GetSyncGameHash() const { return _syncGameDto.GetHash(); }

 private:
  void OnInit(const InitCmd& cmd) override { Init(cmd.Teams, cmd.Config); }
  void OnTrumpCaller(const TrumpCallerCmd& cmd) override { SetTrumpCaller(cmd.Caller); }
  void OnInitialDeal(const InitialDealCmd& cmd) override { SetInitialDeal(cmd.InitialDeck); }
  void OnTrumpSelect(const TrumpSelectCmd& cmd) override { SetTrump(cmd.Trump); }
  void OnSecondDeal(const SecondDealCmd& cmd) override { SetSecondDeal(cmd.Cards); }
  void OnPlayCard(const PlayCardCmd& cmd) override { PlayCard(cmd.HokmCardData, cmd.Sender); }
  void OnRoundResult(const RoundResultCmd& cmd) override;
  // The mirror counts hands; the points that the player sees are the command's `NewScore`.
  void OnHandResult(const HandResultCmd& cmd) override { HandResult(cmd.WinnerTeamIndex, WinStatus::Normal); }
  void OnSync(const SyncCmd& cmd) override { Sync(cmd.Sync); }

  SyncGameDto _syncGameDto;
};

}  // namespace zelmora::hokm
