/*
 * Keeps the open rooms, oldest first, and leads each new connection to the room with its id. The
 * tester's orders either change _controls, which is handed to each room as it opens, or act on the
 * sessions and tables directly. Being offline or refusing is decided in Join before any room is
 * looked up. Orders about a table go to the last room in the list.
 */
#include "standin/room/rooms.h"

#include <algorithm>
#include <stdexcept>

#include "standin/gofish/go_fish_table.h"
#include "standin/hokm/hokm_table.h"

namespace zelmora::standin {
namespace {

std::vector<std::string> TextsOf(const std::vector<RoomCommand>& log, std::string_view name) {
  std::vector<std::string> texts;
  for (const RoomCommand& command : log) {
    if (name.empty() || command.Name == name) texts.push_back(command.Text);
  }
  return texts;
}

}  // namespace

void Rooms::Open(RoomSetup setup) {
  for (const std::string& userId : setup.Seats) {
    // Only a new single-player room looks for an unfinished one. A bot's id finds nothing, as
    // ResumableRoom asks for a person.
    GameRoom* unfinished = setup.SinglePlayer ? ResumableRoom(userId) : nullptr;
    if (unfinished) unfinished->Game().Remove(*unfinished->SeatOf(userId), Departure::Left);
  }
  // Expired rooms are dropped only here. Until the next Open they stay in the list, which is why
  // Join tests for them.
  std::erase_if(_rooms, [](const auto& room) { return room->HasExpired(); });
  _rooms.push_back(std::make_unique<GameRoom>(_clock, _ledger, _violations, _controls, std::move(setup)));
}

void Rooms::Join(const std::string& roomId, const std::string& userId, std::unique_ptr<Connection> connection) {
  if (_offline) return connection->Cut();
  if (_refusal) return connection->Close(*_refusal);
  const auto room = std::ranges::find(_rooms, roomId, [](const auto& open) { return open->Game().Setup().Id; });
  if (room == _rooms.end() || (*room)->HasExpired()) return connection->Close("ROOM-NOT-FOUND");
  (*room)->Join(userId, std::move(connection));
}

std::optional<RoomSetup> Rooms::ResumableRoomOf(const std::string& userId) const {
  const GameRoom* room = ResumableRoom(userId);
  return room ? std::optional(room->Game().Setup()) : std::nullopt;
}

void Rooms::LeaveTablesWithoutRejoin(const std::string& userId) {
  for (const auto& room : _rooms) room->Abandon(userId);
}

GameRoom* Rooms::ResumableRoom(const std::string& userId) const {
  for (const auto& room : _rooms) {
    const Table& table = room->Game();
    const auto seat = room->SeatOf(userId);
    // Somebody who was kicked or has left no longer counts as a person, so that room cannot be
    // resumed.
    if (seat && table.IsPerson(*seat) && table.Setup().SinglePlayer && !table.IsFinished()) return room.get();
  }
  return nullptr;
}

void Rooms::Autoplay(bool on) {
  _controls.Script.Autoplay = on;
  // The flag is set first because ReconsiderMove goes through Await, which reads it to choose
  // between a bot's delay and a person's time.
  for (const auto& room : _rooms) room->Game().ReconsiderMove();
}

void Rooms::Hold() {
  SetHeld(true);
}

void Rooms::Release() {
  SetHeld(false);
}

void Rooms::SetHeld(bool held) {
  _controls.Held = held;
  for (const auto& room : _rooms) room->UpdatePause();
}

void Rooms::Before(std::string command, std::function<void()> action, int occurrence) {
  _controls.Cues.push_back({RoomControls::Cue::Moment::Before, std::move(command), occurrence, std::move(action)});
}

void Rooms::After(std::string command, std::function<void()> action, int occurrence) {
  _controls.Cues.push_back({RoomControls::Cue::Moment::After, std::move(command), occurrence, std::move(action)});
}

void Rooms::Kick(int seat) {
  Game().Remove(seat, Departure::Kicked);
}

void Rooms::Leave(int seat) {
  Game().Remove(seat, Departure::Left);
}

void Rooms::Send(const std::string& command) {
  Latest().SendToPeople(command);
}

void Rooms::Cut() {
  ForEachSession([](PacketSession& session) { session.Disconnect(std::nullopt); });
}

void Rooms::Close(const std::string& reason) {
  ForEachSession([&reason](PacketSession& session) { session.Disconnect(reason); });
}

void Rooms::GoOffline() {
  _offline = true;
  Cut();
}

void Rooms::Restore() {
  // A connection made during the silence has missed its greeting.
  if (std::exchange(_controls.Link.Silent, false)) {
    ForEachSession([](PacketSession& session) {
      // A ready session keeps its connection, since the numbers in later packets show the client
      // what it missed.
      if (!session.IsReady()) session.Disconnect(std::nullopt);
    });
  }
  // A hold, waiting cues and packet faults not yet used up stay in force.
  _offline = false;
  _refusal.reset();
  _controls.Ignored.clear();
}

void Rooms::SendPacket(const std::string& packet) {
  // This goes round Send: the text gets no number from the session, is not kept for resending, and
  // is lost when there is no connection.
  Latest().ForEachSession([&packet](PacketSession& session) { session.Write(packet); });
}

bool Rooms::IsAllAcknowledged() {
  bool all = true;
  Latest().ForEachSession(
      [&all](PacketSession& session) { all = all && session.LastAcknowledged() >= session.LastSent(); });
  return all;
}

const HokmState& Rooms::Hokm() const {
  // The reference cast throws std::bad_cast when the latest room plays the other game.
  return dynamic_cast<const HokmTable&>(Game()).State();
}

const GoFishState& Rooms::GoFish() const {
  return dynamic_cast<const GoFishTable&>(Game()).State();
}

int Rooms::PersonSeat() const {
  const auto& seats = Game().Setup().Seats;
  // Goes by the setup, so a person who has left still counts. If all four are bots the result is
  // 4, which is no seat.
  return static_cast<int>(std::ranges::find_if_not(seats, IsBotId) - seats.begin());
}

std::vector<std::string> Rooms::Received(std::string_view command) const {
  return TextsOf(_controls.Received, command);
}

std::vector<std::string> Rooms::Sent(std::string_view command) const {
  return TextsOf(_controls.Sent, command);
}

void Rooms::ForgetCommands() {
  _controls.Received.clear();
  _controls.Received.shrink_to_fit();
  _controls.Sent.clear();
  _controls.Sent.shrink_to_fit();
}

GameRoom& Rooms::Latest() const {
  if (_rooms.empty()) throw std::logic_error("no room has been opened");
  // Open adds at the back, so this is the newest room, even when it has finished or expired.
  return *_rooms.back();
}

void Rooms::ForEachSession(const std::function<void(PacketSession&)>& action) {
  for (const auto& room : _rooms) room->ForEachSession(action);
}

}  // namespace zelmora::standin
