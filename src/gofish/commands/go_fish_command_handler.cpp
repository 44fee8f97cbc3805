#include "gofish/commands/go_fish_command_handler.h"

#include <tuple>

namespace zelmora::gofish {

void IGoFishCommandHandler::HandleCommand(const GoFishCommand& command) {
  using Handler = IGoFishCommandHandler;
  static constexpr std::tuple Operations{
      &Handler::OnStartGame,    &Handler::OnChangeTurn, &Handler::OnRequestCard,    &Handler::OnRespondToCardRequest,
      &Handler::OnDrawCard,     &Handler::OnCollectSet, &Handler::OnUpdateScore,    &Handler::OnEndGame,
      &Handler::OnRequestSync,  &Handler::OnSync,       &Handler::OnUserDisconnect, &Handler::OnRequestLeave,
      &Handler::OnLeaveRespond, &Handler::OnKick,       &Handler::OnInactiveUser};
  std::visit([this]<class Cmd>(const Cmd& cmd) { (this->*std::get<void (Handler::*)(const Cmd&)>(Operations))(cmd); },
             command);
}

}  // namespace zelmora::gofish
