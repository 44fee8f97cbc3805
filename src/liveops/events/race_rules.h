#pragma once

#include "platform/vocabulary.h"
#include "records/live_ops.h"

namespace zelmora::liveops {

/// Every timer and countdown of an event ends this long after its target, when the server has surely passed it too.
inline constexpr auto TimerMargin = 1s;
/// The `JoinState` of a player who has not joined.
inline constexpr int NotJoined = -1;
/// Both kinds of race share their dialogs and their remembered scores under this kind code.
inline constexpr int RaceKind = 0;

/// Now, as `RejoinTime` and `BucketEndDate` count.
[[nodiscard]] DateTime EventZoneNow();

/// All the coins that an event pays for one rank.
[[nodiscard]] int CoinPrizeOf(const records::ActiveLiveOpsDTO& event, int rank);

/// The suit that a race is run in; no known suit when its meta data cannot be read.
[[nodiscard]] records::ETrumpSuit SuitOf(const records::LiveOpsDTO& details);

}  // namespace zelmora::liveops
