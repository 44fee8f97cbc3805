/*
 * Routes a command to the handler operation for its class through a table of member pointers. The
 * pointers are to virtual members, so an override is what runs.
 */
#include "hokm/match/commands/hokm_command_handler.h"

#include "realtime/room/typed_command.h"

namespace zelmora::hokm {

void IHokmCommandHandler::OnCommand(const HokmCommand& command) {
  using Self = IHokmCommandHandler;
  // In the order of HokmCommand's alternatives, not by code: code 4 is unused, so Init has code 5
  // but index 4.
  static constexpr std::tuple Operations{
      &Self::OnTrumpCaller,   &Self::OnTrumpSelect,   &Self::OnPlayCard,     &Self::OnRoundResult,
      &Self::OnInit,          &Self::OnSecondDeal,    &Self::OnHandResult,   &Self::OnInitialDeal,
      &Self::OnEndGame,       &Self::OnSync,          &Self::OnChat,         &Self::OnKick,
      &Self::OnSenarioOption, &Self::OnSenarioAction, &Self::OnRequestSync,  &Self::OnRequestLeave,
      &Self::OnLeaveRespond,  &Self::OnUserDc,        &Self::OnServerMessage};
  realtime::DispatchCommand(*this, command, Operations);
}

}  // namespace zelmora::hokm
