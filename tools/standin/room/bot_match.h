#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/room/room_host.h"
#include "standin/room/table_script.h"

namespace zelmora::standin {

/// Plays a whole match between "bot-0" to "bot-3" without sockets or waiting, and answers the command texts that seat 0
/// receives. Hokm is played to 7 tricks and 7 points with the no-trump modes allowed, unless the script says otherwise.
std::vector<std::string> PlayBotMatch(GameMode game, std::uint64_t seed, TableScript script = {});

}  // namespace zelmora::standin
