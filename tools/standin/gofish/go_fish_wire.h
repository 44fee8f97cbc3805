#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json.hpp>

#include "standin/gofish/go_fish_state.h"

/// The JSON forms of the Go Fish room commands.
namespace zelmora::standin::go_fish_wire {

inline constexpr int ServerSeat = -1;

/// The text of the command class `name`, such as "KickCmd", with the given members of its own.
std::string Command(std::string_view name, const boost::json::object& members = {}, int sender = ServerSeat);

boost::json::object CardOf(Card card);
boost::json::object CardsOf(const Cards& cards);
std::string Start(const GoFishState& state);
std::string Scores(const GoFishState& state);
std::string Sync(const GoFishState& state, const std::array<std::string, SeatCount>& users, int requester,
                 std::optional<std::chrono::milliseconds> timeLeft);
/// `booked` is the ledger's `EndMatchUserResult`, whose members Go Fish spells differently; empty for a bot.
std::string End(const std::string& userId, int seat, bool won, int score, const boost::json::object& booked);

struct AskForSync {};
struct Leave {};
using Request = std::variant<GoFishState::Ask, AskForSync, Leave>;

/// Reads a command from the client at `seat`. Throws `ProtocolViolation` at anything but the exact form.
Request Read(std::string_view text, int seat);

}  // namespace zelmora::standin::go_fish_wire
