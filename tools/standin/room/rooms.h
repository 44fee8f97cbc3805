#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/gofish/go_fish_state.h"
#include "standin/hokm/hokm_state.h"
#include "standin/room/game_room.h"
#include "standin/room/room_host.h"

namespace zelmora::standin {

/// The room server, and a tester's remote control for it. Script, faults and cues may be set before a room exists and
/// apply to every room; whatever reads or acts on a table means the room opened last, and throws when there is none.
///
///     rooms.Script() = {.FirstSeat = 0, .Deals = {{.Hands = {WholeSuit(Card::Spades)}}}, .HandPerMatch = 2};
///     rooms.Before("EndGameCmd", [&] { rooms.Cut(); });
class Rooms : public RoomHost {
 public:
  Rooms(platform::Clock& clock, Ledger& ledger, Violations& violations)
      : _clock(clock), _ledger(ledger), _violations(violations) {}

  /// A new single-player room forfeits its player's unfinished one.
  void Open(RoomSetup setup) override;
  void Join(const std::string& roomId, const std::string& userId, std::unique_ptr<Connection> connection) override;
  std::optional<RoomSetup> ResumableRoomOf(const std::string& userId) const override;
  void LeaveTablesWithoutRejoin(const std::string& userId) override;
  void Apply(const boost::json::object& step) override;

  // The course of a match.
  TableScript& Script() { return _controls.Script; }
  /// Plays the people's moves for them, the awaited one included.
  void Autoplay(bool on = true);
  /// No bot moves, no turn runs out and nothing is dealt until `Release`. People's commands are still answered.
  void Hold();
  void Release();
  /// Runs `action` once, around the `occurrence`th next command of a class such as "RoundResultCmd".
  void Before(std::string command, std::function<void()> action, int occurrence = 1);
  void After(std::string command, std::function<void()> action, int occurrence = 1);
  void Kick(int seat);
  /// Also for a bot, which plays on although the people are told that it has left.
  void Leave(int seat);
  /// Any text as a command, unknown to the table. `hokm_wire::Command` and `go_fish_wire::Command` write good ones.
  void Send(const std::string& command);
  /// Commands of this class go unanswered until `Restore`.
  void Ignore(std::string command) { _controls.Ignored.insert(std::move(command)); }
  void SpoilNextHash() { ++_controls.Script.WrongHashes; }

  // The line.
  /// Drops every connection; clients come back after a second.
  void Cut();
  void Close(const std::string& reason);
  /// Drops every connection, and every new one until `Restore`.
  void GoOffline();
  /// Keeps connections, new ones too, but neither reads nor writes until `Restore`.
  void GoSilent() { _controls.Link.Silent = true; }
  /// Closes every new connection with the reason until `Restore`.
  void Refuse(std::string reason) { _refusal = std::move(reason); }
  void Restore();
  void SpoilNextPacket(PacketFault fault) { _controls.Link.Outgoing.push_back(fault); }
  void LoseNextClientPacket() { ++_controls.Link.IncomingLosses; }
  /// Any text as a packet.
  void SendPacket(const std::string& packet);

  // The truth.
  bool HasRoom() const { return !_rooms.empty(); }
  /// `AwaitedSeat`, `IsFinished`, `Step` to skip a pause.
  Table& Game() const { return Latest().Game(); }
  const HokmState& Hokm() const;
  const GoFishState& GoFish() const;
  /// The seat of the first person at the table.
  int PersonSeat() const;
  /// Whether the table waits for a move of `PersonSeat`.
  bool AwaitsPerson() const { return HasRoom() && Game().AwaitedSeat() == PersonSeat(); }
  /// The texts of one class of command, or of all, that came from or went to people, in order.
  std::vector<std::string> Received(std::string_view command = {}) const;
  std::vector<std::string> Sent(std::string_view command = {}) const;
  /// Whether the people at the latest table have acknowledged every command that they were sent.
  bool IsAllAcknowledged();
  /// Empties both logs, so that a long run keeps no command of the matches before.
  void ForgetCommands();

 private:
  GameRoom& Latest() const;
  GameRoom* ResumableRoom(const std::string& userId) const;
  void ForEachSession(const std::function<void(PacketSession&)>& action);
  void SetHeld(bool held);

  platform::Clock& _clock;
  Ledger& _ledger;
  Violations& _violations;
  RoomControls _controls;
  bool _offline = false;
  std::optional<std::string> _refusal;
  std::vector<std::unique_ptr<GameRoom>> _rooms;
};

}  // namespace zelmora::standin
