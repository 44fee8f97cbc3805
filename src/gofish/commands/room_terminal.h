#pragma once

#include "gofish/commands/go_fish_command_serializer.h"
#include "realtime/room/room_terminal_base.h"

namespace zelmora::gofish {

/// The Go Fish table's end of its room connection.
using RoomTerminal = realtime::BasicRoomTerminal<GoFishCommandSerializer>;

}  // namespace zelmora::gofish
