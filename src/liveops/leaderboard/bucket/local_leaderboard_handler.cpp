/*
 * Shows or hides the bucket's button by the checker's state, and passes on the countdown text.
 */
#include "liveops/leaderboard/bucket/local_leaderboard_handler.h"

namespace zelmora::liveops {

void LocalLeaderboardHandler::Init(LocalLeaderboardStateChecker& checker) {
  checker.StateChangedEvent.Subscribe(this, &LocalLeaderboardHandler::LeaderboardStateCheck);
  checker.LocalLeaderboardTimerUpdateEvent.Subscribe(this, &LocalLeaderboardHandler::SetTimerText);
  checker.OnRewardClaimed.Subscribe(this, [this] { SetActive(false); });
  // The event tells only of later changes, so the state already reached is applied here.
  LeaderboardStateCheck(checker.CurrentState());
}

void LocalLeaderboardHandler::LeaderboardStateCheck(records::BucketStateDto state) {
  SetHasEnded(state == records::BucketStateDto::ended);
  SetActive(state == records::BucketStateDto::started || HasEnded());
}

}  // namespace zelmora::liveops
