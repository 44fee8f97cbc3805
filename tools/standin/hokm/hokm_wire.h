#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json.hpp>

#include "platform/time/clock.h"
#include "standin/hokm/hokm_state.h"

/// The JSON forms of the Hokm room commands.
namespace zelmora::standin::hokm_wire {

using UserIds = std::array<std::string, SeatCount>;

inline constexpr std::string_view ServerAddress = "{100,100}";
std::string Address(int seat);

/// The text of the command class `name`, such as "KickCmd", with the given members of its own.
std::string Command(std::string_view name, const boost::json::object& members = {},
                    std::string_view sender = ServerAddress);

boost::json::object CardOf(Card card);
/// Every seat's cards by its address.
boost::json::object DealOf(const std::array<Cards, SeatCount>& hands);
boost::json::array TeamsOf(const HokmState& state, const UserIds& users);
boost::json::object PlayOf(HokmState::Play play, const HokmState& state, const UserIds& users);
boost::json::object SyncOf(const HokmState& state, const UserIds& users, std::optional<platform::UtcTime> due);
boost::json::object PhraseOf(int tag, std::string_view key);

struct CallTrump {
  int Trump = 0;
};
struct PlayCard {
  Card Played;
};
/// Chat, an emoji or a canned phrase.
struct Say {};
struct AskForSync {
  bool IsRoomRecovery = false;
};
struct Leave {};
using Request = std::variant<CallTrump, PlayCard, Say, AskForSync, Leave>;

/// Reads a command from the client at `seat`. Throws `ProtocolViolation` at anything but the exact form.
Request Read(std::string_view text, int seat);

}  // namespace zelmora::standin::hokm_wire
