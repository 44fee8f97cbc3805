#pragma once

#include <optional>

#include "platform/async/owner.h"
#include "platform/time/clock.h"

namespace zelmora::hokm {

/// Notices when the player of a single-player room has been away for so long, without a connection or in the
/// background, that the room is better left and resumed later.
class SinglePlayerWatch : public Owner {
 public:
  static constexpr auto SinglePlayerRecoveryExitDelay = 15s;

  Event<> Expired;

  /// The time counts from the first loss.
  void ConnectionLost();
  void ConnectionRestored() { _offline.Stop(); }
  /// The table is in step with the room again: nothing counts any more.
  void Clear();
  void SetPaused(bool paused);

 private:
  void Expire();

  Timer _offline;
  /// By the date, since timers stand still while the device sleeps.
  std::optional<UtcTime> _backgroundedAt;
};

}  // namespace zelmora::hokm
