#pragma once

#include "hokm/match/commands/hokm_command_serializer.h"
#include "realtime/room/room_terminal_base.h"

namespace zelmora::hokm {

/// The Hokm table's end of its room connection.
using RoomTerminal = realtime::BasicRoomTerminal<HokmCommandSerializer>;

}  // namespace zelmora::hokm
