/*
 * Routes a command to the matching virtual operation, so an override in the implementer is what
 * runs.
 */
#include "gofish/commands/go_fish_command_handler.h"

#include "realtime/room/typed_command.h"

namespace zelmora::gofish {

void IGoFishCommandHandler::HandleCommand(const GoFishCommand& command) {
  using Handler = IGoFishCommandHandler;
  // This order is neither that of the variant nor that of the codes (`RequestLeave`, 12, precedes
  // `LeaveRespond`, 11), so no index of theirs fits this table.
  static constexpr std::tuple Operations{
      &Handler::OnStartGame,    &Handler::OnChangeTurn, &Handler::OnRequestCard,    &Handler::OnRespondToCardRequest,
      &Handler::OnDrawCard,     &Handler::OnCollectSet, &Handler::OnUpdateScore,    &Handler::OnEndGame,
      &Handler::OnRequestSync,  &Handler::OnSync,       &Handler::OnUserDisconnect, &Handler::OnRequestLeave,
      &Handler::OnLeaveRespond, &Handler::OnKick,       &Handler::OnInactiveUser};
  realtime::DispatchCommand(*this, command, Operations);
}

}  // namespace zelmora::gofish
