#pragma once

#include <functional>

#include "hokm/match/commands/hokm_commands.h"
#include "platform/async/event.h"

namespace zelmora::hokm {

using SendCommandAction = std::function<void(const HokmCommand&)>;

/// The road of every command at a table.
class HokmCommandBus {
 public:
  explicit HokmCommandBus(SendCommandAction sendCommand = {}) : _sendCommand(std::move(sendCommand)) {}

  /// The three stages of `Process`: a look before the model changes, the change, and the showing of it.
  Event<HokmCommand> OnCommandPreCompile;
  Event<HokmCommand> OnCommandArrived;
  Event<HokmCommand> OnCommandCompiled;
  Event<HokmCommand> OnCommandSent;

  /// Drops a command that needs a table when no `InitCmd` has passed yet.
  void Process(const HokmCommand& command);
  /// Does not change the model: that happens when the server relays the command back.
  void SendCommand(const HokmCommand& command);
  /// Removes every subscriber. Sending still works.
  void Dispose();

 private:
  SendCommandAction _sendCommand;
  bool _hasTable = false;
};

}  // namespace zelmora::hokm
