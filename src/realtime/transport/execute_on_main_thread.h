#pragma once

#include <functional>

#include "platform/async/owner.h"

namespace zelmora::realtime {

/// The next-frame queue: the one queue through which the sockets reach the game. The game has a single thread, and the
/// sockets already run on it, so nothing here changes threads: the name is the one that the game's protocol layer
/// knows. What is queued runs at the next frame, in order, together with what is queued meanwhile. A call that fails
/// leaves the rest to the next frame.
void ExecuteOnMainThread(std::function<void()> call);

/// As above, but the call is skipped when `owner` has been destroyed by then.
void ExecuteOnMainThread(const Owner* owner, std::function<void()> call);

}  // namespace zelmora::realtime
