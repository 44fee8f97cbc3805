/*
 * Drives a car from the score last shown to the current one, remembering scores by kind of event.
 */
#include "liveops/events/track/car_mover.h"

#include <algorithm>

#include "core/prefs/prefs.h"
#include "platform/tween/animate.h"

namespace zelmora::liveops {

namespace {

constexpr auto DriveTime = 1s;

}  // namespace

void CarMover::Init(int score, int goal, const QString& suitPicture, bool isLocal, int liveOpsType) {
  _scoreLimit = goal;
  _liveOpsType = liveOpsType;
  SetScore(score);
  SetSuitPicture(suitPicture);
  SetMine(isLocal);
}

double CarMover::ProgressOf(int score) const {
  // A goal below 1 would break the division, so it counts as no progress; 3 of 4 gives 0.75, and 6
  // of 4 stops at 1.
  return _scoreLimit < 1 ? 0 : std::clamp(static_cast<double>(score) / _scoreLimit, 0.0, 1.0);
}

Task<> CarMover::SetPositionWithAnimation() {
  const auto shownLast = core::Prefs::LiveOpsPreviousScore(_liveOpsType, core::LiveOpsScoreType::Car);
  SetProgress(ProgressOf(shownLast.Get()));
  co_await Animate(this).PropertyTo("progress", ProgressOf(_score), DriveTime).AsTask(Token());
  // A car destroyed mid-drive stores nothing, so the next drive starts from the older score.
  if (!IsDestroyed()) shownLast.Set(_score);
}

}  // namespace zelmora::liveops
