/*
 * Gives receivers of room commands a single entry, OnCommand, and one virtual operation per
 * command class behind it. A receiver overrides the operations it cares about, and the empty
 * bodies absorb the rest.
 */
#pragma once

#include "hokm/match/commands/hokm_commands.h"

namespace zelmora::hokm {

/// One operation for each command. Those that are not overridden do nothing.
class IHokmCommandHandler {
 public:
  /// Calls the operation of the command's class.
  void OnCommand(const HokmCommand& command);

 protected:
  // Protected and not virtual: a handler cannot be deleted through this interface, so whoever
  // holds it as an IHokmCommandHandler does not own it.
  ~IHokmCommandHandler() = default;

  // A new command needs an operation here and an entry in the table in OnCommand.
  virtual void OnTrumpCaller(const TrumpCallerCmd&) {}
  virtual void OnTrumpSelect(const TrumpSelectCmd&) {}
  virtual void OnPlayCard(const PlayCardCmd&) {}
  virtual void OnRoundResult(const RoundResultCmd&) {}
  virtual void OnInit(const InitCmd&) {}
  virtual void OnSecondDeal(const SecondDealCmd&) {}
  virtual void OnHandResult(const HandResultCmd&) {}
  virtual void OnInitialDeal(const InitialDealCmd&) {}
  virtual void OnEndGame(const EndGameCmd&) {}
  virtual void OnSync(const SyncCmd&) {}
  virtual void OnChat(const ChatCmd&) {}
  virtual void OnKick(const KickCmd&) {}
  virtual void OnSenarioOption(const SenarioOptionsCmd&) {}
  virtual void OnSenarioAction(const SenarioActionCmd&) {}
  virtual void OnRequestSync(const RequestSyncCmd&) {}
  virtual void OnRequestLeave(const RequestLeaveCmd&) {}
  virtual void OnLeaveRespond(const LeaveRespondCmd&) {}
  virtual void OnUserDc(const UserDisconnectCmd&) {}
  virtual void OnServerMessage(const ServerMessageCmd&) {}
};

}  // namespace zelmora::hokm
