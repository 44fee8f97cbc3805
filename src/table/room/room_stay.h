#pragma once

#include "realtime/room/room_terminal_base.h"
#include "table/booking/match_booking.h"

namespace zelmora::table {

/// A table's stay in one room, for either game: it holds the room's terminal and tells the table how the connection
/// goes. `Terminal` is the game's `realtime::BasicRoomTerminal`; the table hears the commands from it directly.
///
/// A connection after the session has lapsed is reported by the socket as a first one, yet the table has missed what
/// came meanwhile, so it counts as `Reconnected`. Only a room that was never reached gives the fee back: after any
/// other refusal the server keeps it.
template <class Terminal>
class RoomStay final : public Owner {
 public:
  explicit RoomStay(MatchBooking& booking) : _booking(booking) {}

  Event<> Connected;
  Event<> Reconnected;
  Event<> Disconnected;
  Event<> RoomNotFound;
  /// The room was not reached, or it has ended the stay. The terminal is released by then.
  Event<> Refused;

  /// Takes the terminal, which has `connected` already if the menu hands it over. Nothing connects yet.
  void Enter(Owned<Terminal> terminal, bool connected) {
    _terminal = std::move(terminal);
    _hasConnected = connected;
    Terminal& room = *_terminal;
    room.OnConnect.Subscribe(this, &RoomStay::OnConnect);
    room.OnReconnect.Subscribe(this, [this] { Reconnected.Dispatch(); });
    room.OnDisconnect.Subscribe(this, [this] { Disconnected.Dispatch(); });
    room.OnRoomNotFound.Subscribe(this, [this] { RoomNotFound.Dispatch(); });
    room.OnNotConnected.Subscribe(this, &RoomStay::OnNotConnected);
    // After any of these the socket never connects again.
    for (Event<>* refusal : {&room.OnRoomJoinReject, &room.OnAuthorizationFailed, &room.OnForceClosed}) {
      refusal->Subscribe(this, &RoomStay::OnRefused);
    }
  }

  /// Null once the stay has been released or finished.
  Terminal* Room() const { return _terminal.get(); }

  /// The room hears nothing more from `table`, but its session stays until `Release`, so that it acknowledges the end
  /// of the match and what came before it.
  void Finish(const Owner* table) {
    if (!_terminal) return;
    _terminal->Unsubscribe(table);
    _terminal->Unsubscribe(this);
    _finished = std::exchange(_terminal, {});
  }

  /// Closes the room's socket for good; not even a command that is being handed out reaches anyone else. Repeating it
  /// does nothing.
  void Release() {
    if (_terminal) _terminal->OnCommand.Clear();
    _terminal.reset();
    _finished.reset();
  }

 private:
  void OnConnect() {
    if (std::exchange(_hasConnected, true)) return Reconnected.Dispatch();
    Connected.Dispatch();
  }

  void OnNotConnected() {
    _booking.RefundCommittedEntryFee();
    OnRefused();
  }

  void OnRefused() {
    Release();
    Refused.Dispatch();
  }

  MatchBooking& _booking;
  Owned<Terminal> _terminal;
  Owned<Terminal> _finished;
  bool _hasConnected = false;
};

}  // namespace zelmora::table
