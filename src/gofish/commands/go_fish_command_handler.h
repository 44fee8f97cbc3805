/*
 * Lets a receiver of room commands override just the operations it cares about, while
 * `HandleCommand` picks the one to call for each of the 15 classes in `GoFishCommand`.
 */
#pragma once

#include "gofish/commands/go_fish_commands.h"

namespace zelmora::gofish {

/// One operation for each command. Those that are not overridden do nothing.
class IGoFishCommandHandler {
 public:
  /// Calls the operation of the command's class.
  void HandleCommand(const GoFishCommand& command);

 protected:
  // Protected and not virtual, so an implementer cannot be deleted through a pointer to this
  // interface.
  ~IGoFishCommandHandler() = default;

  // The reader checks cards, ranks and counts but no seat index, so overrides must judge the seats
  // themselves.
  virtual void OnStartGame(const StartGameCmd&) {}
  virtual void OnChangeTurn(const ChangeTurnCmd&) {}
  virtual void OnRequestCard(const RequestCardCmd&) {}
  virtual void OnRespondToCardRequest(const RespondToCardRequestCmd&) {}
  virtual void OnDrawCard(const DrawCardCmd&) {}
  virtual void OnCollectSet(const CompleteSetCollectedCmd&) {}
  virtual void OnUpdateScore(const UpdateScoresCmd&) {}
  virtual void OnEndGame(const EndGameCmd&) {}
  virtual void OnRequestSync(const RequestSyncCmd&) {}
  virtual void OnSync(const SyncCmd&) {}
  virtual void OnUserDisconnect(const UserDisconnectCmd&) {}
  virtual void OnRequestLeave(const LeaveRequestCmd&) {}
  virtual void OnLeaveRespond(const LeaveRespondCmd&) {}
  virtual void OnKick(const KickCmd&) {}
  virtual void OnInactiveUser(const InactiveUserCmd&) {}
};

}  // namespace zelmora::gofish
