/*
 * Turns the opening command's map of users to addresses into a seating seen from the local player.
 * AssignSeats finds the local address, derives the other three from it and joins each to a
 * participant, inventing one where the list has none. The order is a contract: the match
 * controller and the presenter take the first seat as the local player's.
 */
#include "hokm/match/controller/seating.h"

#include <algorithm>

#include "core/util/extensions.h"
#include "hokm/match/model/turn_index.h"
#include "platform/random/random.h"

namespace zelmora::hokm {
namespace {

// A made-up player wears one of the faces that the catalogue keeps for nobody in particular: never the face that a new
// account starts with, which would make the stranger look like the one at our own seat.
constexpr std::array FallbackAvatars{130, 131};
constexpr std::array FallbackNames{
    "Ember",  "Nova",    "Solstice", "Seraph",  "Aether",  "Zephyr",  "Orion",    "Quill",    "Echo",    "Cipher",
    "Ardent", "Lumina",  "Nexus",    "Riven",   "Mythos",  "Valor",   "Lyric",    "Vesper",   "Breeze",  "Flux",
    "Zenith", "Eclipse", "Pinnacle", "Astral",  "Quasar",  "Enigma",  "Radiant",  "Catalyst", "Quantum", "Havoc",
    "Mirage", "Synergy", "Nebula",   "Odyssey", "Elixir",  "Tempest", "Serenade", "Equinox",  "Spectre", "Phoenix",
    "Umbra",  "Onyx",    "Whisper",  "Horizon", "Celeste", "Avalon",  "Void",     "Titan",    "Aurora",  "Rune",
    "Eon",    "Alchemy", "Pulsar",   "Aegis",   "Chronos", "Arcane",  "Vortex",   "Voyager",  "Haven"};

// Names and faces are drawn anew on each call, so an unknown user may look different the next
// time. The result has to be kept rather than asked for again.
records::MatchParticipant GetParticipant(const QString& userId, std::span<const records::MatchParticipant> known) {
  if (const auto* found = core::Extensions::FindBy(known, userId, &records::MatchParticipant::userId)) return *found;

  Random& random = Random::Shared();
  const auto name = static_cast<std::size_t>(random.Range(0, static_cast<int>(FallbackNames.size())));
  return {.userId = userId,
          .metaData = records::UserVM{.user_id = userId,
                                      .name = QString::fromLatin1(FallbackNames.at(name)),
                                      .avatar_id = FallbackAvatars.at(static_cast<std::size_t>(
                                          random.Range(0, static_cast<int>(FallbackAvatars.size()))))}};
}

/// Empty for a seat that the command gives to nobody.
QString UserAt(const InitCmd& init, PlayerAddress address) {
  // The map is keyed by user, so finding who sits at an address means searching its values.
  const auto* entry =
      core::Extensions::FindBy(init.UserIdAddressMap, address, [](const auto& seat) { return seat.second; });
  return entry ? entry->first : QString();
}

/// In the order of a `Seating`.
std::array<PlayerAddress, SeatCount> AddressesSeenFrom(PlayerAddress local) {
  // Each call starts from a fresh turn set to the local seat, so the two neighbours are one step
  // away in opposite directions and do not build on each other.
  const auto neighbour = [local](int (*step)(int)) {
    TurnIndex turn;
    turn.Set(step(turn.GetTurnIndex(local)));
    return turn.Address();
  };
  // Player indexes within a team are 0 and 1, so the subtraction gives the other one: for player 1
  // of team 0 the mate is player 0 of team 0.
  const PlayerAddress mate{local.TeamIndex, 1 - local.PlayerIndex};
  return {local, mate, neighbour(&TurnIndex::ChangeClockWise), neighbour(&TurnIndex::ChangeCounterClockWise)};
}

}  // namespace

std::optional<Seating> AssignSeats(const InitCmd& init, const QString& localUserId,
                                   std::span<const records::MatchParticipant> participants) {
  const auto local = init.UserIdAddressMap.find(localUserId);
  if (local == init.UserIdAddressMap.end()) return std::nullopt;

  // Looked up once before the loop, because the friends list is needed for the other seats and the
  // local seat must show the same participant.
  const records::MatchParticipant self = GetParticipant(localUserId, participants);
  Seating seating;
  std::ranges::transform(AddressesSeenFrom(local->second), seating.begin(), [&](PlayerAddress address) {
    if (address == local->second) return SeatAssignment{.Participant = self, .Address = address};
    const QString userId = UserAt(init, address);
    // Friendship is read from the local player's own list. Without metadata for that player,
    // nobody is marked as a friend.
    return SeatAssignment{.Participant = GetParticipant(userId, participants),
                          .Address = address,
                          .IsFriend = self.metaData && std::ranges::count(self.metaData->friends, userId) > 0};
  });
  return seating;
}

}  // namespace zelmora::hokm
