#pragma once

#include "hokm/match/commands/hokm_commands.h"
#include "platform/async/event.h"
#include "realtime/room/command_sender.h"

namespace zelmora::hokm {

using HokmCommandSender = realtime::ICommandSender<HokmCommand>;

/// The road of every command at a table.
class HokmCommandBus {
 public:
  /// A bus without a sender, or whose sender is gone, sends nothing.
  explicit HokmCommandBus(HokmCommandSender* sender = nullptr) : _sender(sender) {}

  /// The three stages of `Process`: a look before the model changes, the change, and the showing of it.
  Event<HokmCommand> OnCommandPreCompile;
  Event<HokmCommand> OnCommandArrived;
  Event<HokmCommand> OnCommandCompiled;
  Event<HokmCommand> OnCommandSent;

  /// Drops a command that needs a table when no `InitCmd` has passed yet.
  void Process(const HokmCommand& command);
  /// Does not change the model: that happens when the server relays the command back.
  void SendCommand(const HokmCommand& command);
  /// For a sender that is not yet whole when the bus is made.
  void SendThrough(HokmCommandSender* sender) { _sender = sender; }
  /// Removes every subscriber. Sending still works.
  void Dispose();

 private:
  Ref<HokmCommandSender> _sender;
  bool _hasTable = false;
};

}  // namespace zelmora::hokm
