#pragma once

#include "platform/async/owner.h"
#include "realtime/room/command_sender.h"
#include "realtime/room/room_socket_services.h"

namespace zelmora::realtime {

/// A table's end of its room connection, without the game's commands: it owns the room's socket client and passes that
/// client's events on. Hold a terminal as `Owned`; it may then be disposed or released inside its own events.
class RoomTerminalBase : public Owner {
 public:
  /// `cancel` fails connection attempts. Nothing connects yet.
  RoomTerminalBase(const backend::NetworkHttpBroker& broker, const QString& url, CancellationToken cancel = {});

  Event<> OnConnect;
  Event<> OnReconnect;
  Event<> OnDisconnect;
  Event<> OnLeave;
  Event<> OnNotConnected;
  Event<> OnRoomNotFound;
  Event<> OnRoomJoinReject;
  Event<> OnAuthorizationFailed;
  Event<> OnForceClosed;

  void Connect() { _socketService->Init(_cancel); }
  /// Ends the room session. It sends no game command.
  void Leave() { _socketService->RequestLeave(); }
  /// Closes the socket for good. Only a rejection or a failed authorization that is already on its way is still raised.
  void Dispose();
  /// Removes every handler of `listener`. The session goes on acknowledging what the room sends.
  void Unsubscribe(const Owner* listener);

  bool IsConnected() const { return _socketService->IsConnected(); }

 protected:
  void SendText(const QString& text) { _socketService->Send(text, true); }

 private:
  /// Throws when the text is no command.
  virtual void Receive(const QString& text) = 0;

  void HandleMessage(const QString& text, bool reliable);

  CancellationToken _cancel;
  Owned<RoomSocketServices> _socketService;
  Subscription _closeWhenDestroyed;
};

/// The terminal of one game. `Serializer` names the game's `Command` type and has the static functions
/// `QString Write(const Command&)` and `Command Read(const QString&)`, which throws for a text that is no command.
template <class Serializer>
class BasicRoomTerminal final : public RoomTerminalBase, public ICommandSender<typename Serializer::Command> {
 public:
  using Command = Serializer::Command;
  using RoomTerminalBase::RoomTerminalBase;

  Event<Command> OnCommand;

  void Unsubscribe(const Owner* listener) {
    OnCommand.Unsubscribe(listener);
    RoomTerminalBase::Unsubscribe(listener);
  }

  /// Sends reliably.
  void SendMessage(const Command& command) override { SendText(Serializer::Write(command)); }
  const std::shared_ptr<Lifetime>& GetLifetime() const override { return RoomTerminalBase::GetLifetime(); }

 private:
  void Receive(const QString& text) override { OnCommand.Dispatch(Serializer::Read(text)); }
};

/// The address of a tracker's room. The id comes from a server, so it is kept to one segment of the path.
QString RoomAddress(const QString& roomBaseUrl, const QString& trackerId);

}  // namespace zelmora::realtime
