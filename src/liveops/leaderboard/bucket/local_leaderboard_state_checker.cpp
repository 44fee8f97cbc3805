/*
 * Keeps the bucket's record, state and countdown in step. Fetched answers and pushes both pass
 * through OnLeaderboardStateChanged, which dispatches a change and restarts the countdown towards
 * NextChange. When StartTimer runs out it fetches again, and that answer starts the next round.
 */
#include "liveops/leaderboard/bucket/local_leaderboard_state_checker.h"

#include "core/time/time_handler.h"
#include "localization/numbers/number_texts.h"
#include "platform/async/wait.h"

namespace zelmora::liveops {

using records::BucketStateDto;

void LocalLeaderboardStateChecker::Init(realtime::EventSocketListeners& pushes,
                                        realtime::LLBAccessHandler& llbAccessHandler) {
  _llbAccessHandler = &llbAccessHandler;
  pushes.OnLocalLeaderBoardStateChange.Subscribe(this, &LocalLeaderboardStateChecker::OnLeaderboardStateChanged);
  GetLocalLeaderboard();
}

Task<bool> LocalLeaderboardStateChecker::GetLocalLeaderboard() {
  auto answer = co_await _llbAccessHandler->GetLeaderBoardData();
  const bool isFetched = !answer.HasError() && answer.Data;
  // A failed fetch replaces the old record with a blank one, whose state is then reported like any
  // other.
  _llbDto = isFetched ? std::move(*answer.Data) : records::LLBDTO();
  OnLeaderboardStateChanged(BucketDto().bucketStateDto);
  co_return isFetched;
}

void LocalLeaderboardStateChecker::OnLeaderboardStateChanged(BucketStateDto state) {
  if (std::exchange(_currentState, state) != state) {
    // The record is updated before the event, so a subscriber that reads BucketDto finds the new
    // state.
    if (_llbDto.BucketData) _llbDto.BucketData->bucketStateDto = state;
    StateChangedEvent.Dispatch(state);
  }
  // Renewed even for an unchanged state, since a fresh record may bring another target time.
  const auto cancel = _countdown.Renew(Token());
  if (const auto target = NextChange()) StartTimer(*target, cancel);
}

std::optional<DateTime> LocalLeaderboardStateChecker::NextChange() const {
  switch (_currentState) {
    case BucketStateDto::active:
      return BucketDto().StartedAt;
    case BucketStateDto::started:
      return BucketDto().EndTime;
    case BucketStateDto::ended:
      return BucketDto().ExpirationTime;
    default:
      return std::nullopt;
  }
}

// The fetch comes about a second late, so that the server has changed by then. A moment that is longer past starts
// nothing, or a server that lags would be asked without end.
Task<> LocalLeaderboardStateChecker::StartTimer(DateTime target, CancellationToken cancel) {
  TimeSpan left = target + 1s - core::TimeHandler::UtcNow();
  if (left <= 0s) co_return;
  // With 2 s to go, this shows about 2, 1 and 0, then fetches about 3 s after the start.
  while (left > 0s) {
    left = target - core::TimeHandler::UtcNow();
    _timerText = localization::ToFormattedString(left, true);
    LocalLeaderboardTimerUpdateEvent.Dispatch(_timerText);
    co_await Delay(1s, cancel);
  }
  GetLocalLeaderboard();
}

}  // namespace zelmora::liveops
