/*
 * Works out an event's time, coins and suit from its records, without keeping state.
 */
#include "liveops/events/race_rules.h"

#include <algorithm>
#include <limits>

#include "core/time/time_handler.h"
#include "platform/json/json.h"

namespace zelmora::liveops {

DateTime EventZoneNow() {
  return core::TimeHandler::UtcNow() + records::LiveOpsZoneOffset;
}

int CoinPrizeOf(const records::ActiveLiveOpsDTO& event, int rank) {
  // Summed in 64 bits and then clamped: two prizes of 2,000,000,000 give 2,147,483,647 instead of
  // overflowing, and a negative sum gives 0.
  std::int64_t coins = 0;
  for (const auto& prize : event.Prizes) {
    if (prize.ForRank == rank && prize.Type == records::PrizeMetaTypes::Coin) coins += prize.Value;
  }
  return static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

records::ETrumpSuit SuitOf(const records::LiveOpsDTO& details) {
  return TryFromJson<records::SpecificLiveOpsMeta>(details.MetaData).value_or(records::SpecificLiveOpsMeta{}).Tag;
}

}  // namespace zelmora::liveops
