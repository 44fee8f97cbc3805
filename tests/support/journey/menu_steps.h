#pragma once

// The player's ways through the main menu, for every journey that begins there.

#include "support/journey/journey.h"

namespace zelmora::test {

/// Lets the menu's start sequence run and closes whatever it opened by itself.
void DismissPrompts(Journey& journey);

/// Before the start: the daily reward is due only in five hours, so its reminder covers no other prompt.
void PostponeDailyReward(Journey& journey);
/// `StartToMenu` and `DismissPrompts`.
void StartAtHome(Journey& journey);

/// From the home page, chooses the room's mode and slides the carousel to the room.
void BrowseToRoom(Journey& journey, int roomId);

/// From the home page, presses the enter button of a room, as a player who has seen the tutorials.
void PressEnter(Journey& journey, int roomId);

/// From the menu to the room's table; the client is started if it is not running. Ends as the table's scene is shown.
void EnterRoom(Journey& journey, int roomId);

}  // namespace zelmora::test
