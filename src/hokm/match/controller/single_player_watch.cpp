/*
 * Measures absence in two separate ways, with a timer for a lost connection and a date for time in
 * the background, and both end in `Expire`.
 */
#include "hokm/match/controller/single_player_watch.h"

#include <utility>

#include "core/prefs/prefs.h"

namespace zelmora::hokm {

void SinglePlayerWatch::ConnectionLost() {
  if (!_offline.IsActive()) _offline = Clock::Current().After(SinglePlayerRecoveryExitDelay, [this] { Expire(); });
}

void SinglePlayerWatch::Clear() {
  _offline.Stop();
  _backgroundedAt.reset();
}

void SinglePlayerWatch::SetPaused(bool paused) {
  const UtcTime now = Clock::Current().UtcNow();
  if (paused) {
    // A repeated pause keeps the first date, so the time away counts from there.
    _backgroundedAt = _backgroundedAt.value_or(now);
    core::Prefs::Save();
  } else if (now - std::exchange(_backgroundedAt, std::nullopt).value_or(now) >= SinglePlayerRecoveryExitDelay) {
    Expire();
  }
}

void SinglePlayerWatch::Expire() {
  if (IsDestroyed()) return;
  _offline.Stop();
  core::Prefs::Save();
  Expired.Dispatch();
}

}  // namespace zelmora::hokm
