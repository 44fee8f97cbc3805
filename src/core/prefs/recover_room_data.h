#pragma once

#include <optional>
#include <vector>

#include "platform/json/json_value.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/matchmaking.h"
#include "records/room.h"

namespace zelmora::core {

/// What it takes to rejoin an unfinished room after a restart.
struct RecoverRoomData {
  int RoomId = 0;
  QString RoomTrackerId;
  /// The room itself for a friendly match, which the lobby does not list.
  std::optional<records::RoomsDTO> IncompleteFriendlyRoomDto;
  std::vector<records::MatchParticipant> MatchParticipants;
  /// The match's initial command, which only the game can read: `ToJsonValue` and `FromJson` convert it.
  JsonValue InitCmd;
  /// None for a single-player room, which waits for ever.
  std::optional<DateTime> ExpiryDate;
};
ZELMORA_RECORD(RecoverRoomData, RoomId, RoomTrackerId, IncompleteFriendlyRoomDto, MatchParticipants, InitCmd,
               ExpiryDate);

}  // namespace zelmora::core
