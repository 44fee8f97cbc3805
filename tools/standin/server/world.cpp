/*
 * Reads the shared clock and keeps the timers of pending actions, so that they end with the world.
 */
#include "standin/server/world.h"

#include <utility>

namespace zelmora::standin {

std::chrono::milliseconds World::Elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Time.Elapsed());
}

void World::Later(std::chrono::milliseconds delay, std::function<void()> action) {
  const int key = ++_lastTimer;
  _timers.emplace(key, Time.After(delay, [this, key, action = std::move(action)] {
    // Takes the timer out of the map but keeps it alive until the action has returned.
    const auto spent = _timers.extract(key);
    action();
  }));
}

}  // namespace zelmora::standin
