/*
 * Sends each received command through three events in a fixed order, and passes outgoing ones to
 * the sender. Until an InitCmd has passed, only the commands that NeedsTable exempts get through.
 */
#include "hokm/match/commands/hokm_command_bus.h"

#include "realtime/transport/network_log.h"

namespace zelmora::hokm {
namespace {

// A player may be turned away, or leave, before ever being seated.
bool NeedsTable(const HokmCommand& command) {
  return !std::holds_alternative<ServerMessageCmd>(command) && !std::holds_alternative<LeaveRespondCmd>(command);
}

}  // namespace

void HokmCommandBus::Process(const HokmCommand& command) {
  // Updated before the check, so the InitCmd itself passes. Nothing resets the flag, not even
  // Dispose.
  _hasTable = _hasTable || std::holds_alternative<InitCmd>(command);
  if (!_hasTable && NeedsTable(command)) {
    qCWarning(realtime::NetworkLog, "A room command was dropped: it came before the match was opened.");
    return;
  }
  OnCommandPreCompile.Dispatch(command);
  OnCommandArrived.Dispatch(command);
  OnCommandCompiled.Dispatch(command);
}

void HokmCommandBus::SendCommand(const HokmCommand& command) {
  if (HokmCommandSender* sender = _sender) sender->SendMessage(command);
  // Dispatched even when there was no sender to take the command.
  OnCommandSent.Dispatch(command);
}

void HokmCommandBus::Dispose() {
  OnCommandPreCompile.Clear();
  OnCommandArrived.Clear();
  OnCommandCompiled.Clear();
  OnCommandSent.Clear();
}

}  // namespace zelmora::hokm
