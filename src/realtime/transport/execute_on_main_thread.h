#pragma once

#include <functional>

#include "platform/async/owner.h"

namespace zelmora::realtime {

/// The one queue through which the sockets reach the game. It is emptied once a frame, in order, together with what is
/// queued meanwhile. A call that fails leaves the rest to the next frame.
void ExecuteOnMainThread(std::function<void()> call);

/// As above, but the call is skipped when `owner` has been destroyed by then.
void ExecuteOnMainThread(const Owner* owner, std::function<void()> call);

}  // namespace zelmora::realtime
