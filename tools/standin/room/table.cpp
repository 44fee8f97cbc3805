/*
 * Runs the clock and the turns that both card games share. At most one step is pending: After
 * replaces it, and Await uses After to plan an automatic move for the seat it waits for. A move
 * accepted in time cancels that step; otherwise Step leads to MoveFor, which makes the move. _move
 * is set only while a seat is awaited, and once _finished is set nothing more is planned.
 */
#include "standin/room/table.h"

#include <algorithm>
#include <utility>

#include "standin/gofish/go_fish_table.h"
#include "standin/hokm/hokm_table.h"

namespace zelmora::standin {

Table::Table(platform::Clock& clock, RoomSetup setup, TableScript& script, TableOutlet& outlet)
    : _clock(clock), _setup(std::move(setup)), _script(script), _outlet(outlet), _dice(_setup.Seed) {}

void Table::Start() {
  if (HasStarted() || _finished) return;
  _startedAt = Now();
  Begin();
}

void Table::Remove(int seat, Departure reason) {
  if (_finished || DepartureOf(seat)) return;
  AnnounceDeparture(seat, reason);
  // A bot is only announced as gone: nothing is recorded, and it keeps moving.
  if (!IsPerson(seat)) return;
  _seats.at(seat).Departed = reason;
  if (reason != Departure::NeverCame) Settle(seat, {.Left = true});

  bool anybodyLeft = false;
  for (int other = 0; other < SeatCount; ++other) anybodyLeft |= IsPerson(other);
  if (!anybodyLeft) return Finish();
  // The departed seat now gets a bot's delay. When MoveFor is the caller this does nothing, since
  // it has already taken _move.
  if (AwaitedSeat() == seat) ReconsiderMove();
}

void Table::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) Arm();
}

bool Table::Step() {
  if (!_step) return false;
  _timer = {};
  // Cleared before the call because the step may plan the next one, which clearing afterwards
  // would wipe out.
  std::exchange(_step, nullptr)();
  return true;
}

void Table::ReconsiderMove() {
  if (_move) Await(*_move);
}

bool Table::IsPerson(int seat) const {
  return !IsBotId(_setup.Seats.at(seat)) && !DepartureOf(seat);
}

std::optional<int> Table::AwaitedSeat() const {
  return _move ? std::optional(_move->Seat) : std::nullopt;
}

void Table::After(Pause pause, std::function<void()> step) {
  if (_finished) return;
  _move.reset();
  _step = std::move(step);
  _pause = pause;
  Arm();
}

void Table::Await(Move move) {
  if (_finished) return;
  const int seat = move.Seat;
  if (!IsPerson(seat) || _script.Autoplay) {
    After(move.LeadIn + move.BotDelay, [this, seat] { MoveFor(seat, false); });
  } else if (_setup.SinglePlayer) {
    After({}, nullptr);
  } else {
    After(move.LeadIn + move.Timeout + Pace().Grace, [this, seat] { MoveFor(seat, true); });
  }
  // Has to follow After, which resets _move.
  _move = std::move(move);
}

void Table::MoveFor(int seat, bool timedOut) {
  const Move move = *std::exchange(_move, std::nullopt);
  Excuse(seat);
  // Somebody whose line is down keeps the seat, so that they can come back to it.
  if (timedOut && _outlet.IsPresent(seat) && ++_seats.at(seat).MissedTurns == _script.MissedTurnsBeforeKick) {
    Remove(seat, Departure::Inactive);
  }
  if (!_finished) move.MakeAutomatically();
}

void Table::AcceptMove(int seat) {
  _seats.at(seat).MissedTurns = 0;
  _seats.at(seat).Excused = false;
  After({}, nullptr);
}

void Table::RefuseMove(int seat, const std::string& reason) const {
  if (!_seats.at(seat).Excused && IsPerson(seat) && !_finished) throw ProtocolViolation(reason);
}

std::optional<Table::Pause> Table::TimeLeft() const {
  if (!_move || _setup.SinglePlayer) return std::nullopt;
  // With 2 s of lead-in and 10 s for the move, this gives 10 after 1 s, 7 after 5 s and 0 after 13
  // s, even if the grace is still running.
  return std::clamp(_armedAt + _move->LeadIn + _move->Timeout - Now(), Pause{}, _move->Timeout);
}

void Table::Finish() {
  // Must come first, as After does nothing once _finished is set.
  After({}, nullptr);
  _finished = true;
}

boost::json::object Table::Settle(int seat, MatchOutcome outcome) {
  outcome.UserId = _setup.Seats.at(seat);
  outcome.Played = TimePlayed();
  return _outlet.Settle(outcome);
}

std::string Table::PublishedHash(std::string hash) {
  if (_script.WrongHashes <= 0) return hash;
  --_script.WrongHashes;
  return hash + '9';
}

Deal Table::NextDeal(int handSize) {
  const std::size_t index = _dealsMade++;
  // With two scripted deals, index 2 gets an empty Deal, which is completed from the dice.
  return CompleteDeal(index < _script.Deals.size() ? _script.Deals[index] : Deal{}, handSize, _dice);
}

int Table::ChooseFirstSeat() {
  // The random seat is drawn even when the script names one, so scripting it does not shift the
  // later draws of the same seed.
  return _script.FirstSeat.value_or(RandomBelow(SeatCount, _dice));
}

Table::Pause Table::ConfiguredTime(std::string_view member, Pause fallback) const {
  const auto* value = _setup.MatchConfig.if_contains(member);
  return value && value->is_int64() ? Pause(value->get_int64()) : fallback;
}

std::chrono::seconds Table::TimePlayed() const {
  return std::chrono::floor<std::chrono::seconds>(Now() - _startedAt.value_or(Now()));
}

Table::Pause Table::Now() const {
  return std::chrono::floor<Pause>(_clock.Elapsed());
}

void Table::Arm() {
  _armedAt = Now();
  // While paused, the step is kept without a timer. Resuming starts the whole pause again: stopped
  // 4 s into 10, it waits another 10.
  _timer = _step && !_paused ? _clock.After(_pause, [this] { Step(); }) : platform::Timer{};
}

std::unique_ptr<Table> MakeTable(platform::Clock& clock, RoomSetup setup, TableScript& script, TableOutlet& outlet) {
  if (setup.Game == GameMode::Hokm) return std::make_unique<HokmTable>(clock, std::move(setup), script, outlet);
  return std::make_unique<GoFishTable>(clock, std::move(setup), script, outlet);
}

}  // namespace zelmora::standin
