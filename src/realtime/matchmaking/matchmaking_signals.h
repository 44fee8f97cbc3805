#pragma once

#include <optional>
#include <vector>

#include "core/signals/signal.h"
#include "records/matchmaking.h"
#include "records/room.h"

namespace zelmora::realtime {

/// A match was found: its participants, its tracker id, the room of a private match, and whether it is being restored.
struct OnMatchMakingSuccessSignal
    : core::ASignal<std::vector<records::MatchParticipant>, QString, std::optional<records::RoomsDTO>, bool> {};

/// The player gave up a random search: its tracker id and the seconds waited.
struct OnMatchMakingCancelSignal : core::ASignal<QString, int> {};

/// The player left a private match before it began: its token.
struct OnPwfMatchMakingCancelSignal : core::ASignal<QString> {};

/// A request failed: the localization key of the message to show.
struct OnMatchMakingFailedSignal : core::ASignal<QString> {};

/// A random search ended without a full table.
struct OnNoOneJoinMatchSignal : core::ASignal<> {};

}  // namespace zelmora::realtime
