#pragma once

#include <array>
#include <optional>
#include <span>

#include "hokm/match/commands/hokm_commands.h"
#include "records/matchmaking.h"

namespace zelmora::hokm {

/// Who is shown on one seat of the screen.
struct SeatAssignment {
  records::MatchParticipant Participant;
  PlayerAddress Address;
  bool IsFriend = false;
};

/// The local player, the team mate, the opponent who plays before the local player and the one who plays after.
using Seating = std::array<SeatAssignment, SeatCount>;

/// None when the command has no seat for the local user. A user who is no participant gets a made-up name and avatar.
std::optional<Seating> AssignSeats(const InitCmd& init, const QString& localUserId,
                                   std::span<const records::MatchParticipant> participants);

}  // namespace zelmora::hokm
