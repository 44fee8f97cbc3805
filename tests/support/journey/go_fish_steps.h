#pragma once

// What a player does at the Go Fish table. Seats are the server's.

#include "support/journey/journey.h"

namespace zelmora::test {

/// The stand-in's Go Fish room.
inline constexpr int GoFishRoom = 9;

/// Waits for the local turn and taps a card of that rank.
void PickRank(Journey& journey, int rank);
void TapSeat(Journey& journey, int seat);
/// Waits for the pile to open and taps its topmost card.
void DrawByTap(Journey& journey);

/// Makes all of the player's moves by taps, until the result is shown. `Script().SetsPerMatch` shortens the game.
void PlayGoFishByTaps(Journey& journey);

}  // namespace zelmora::test
