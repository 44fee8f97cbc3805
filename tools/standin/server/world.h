#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "platform/time/clock.h"
#include "standin/accounts/account_book.h"
#include "standin/lobby/game_content.h"
#include "standin/server/fault.h"
#include "standin/server/request_log.h"
#include "standin/server/router.h"
#include "standin/wire/violations.h"

namespace zelmora::standin {

/// The state that every feature of the stand-in shares.
class World {
 public:
  World(platform::Clock& clock, std::uint64_t seed) : Time(clock), Random(seed) {}

  /// The server's idea of the time.
  platform::UtcTime Now() const { return Time.UtcNow() + ClockSkew; }
  std::chrono::milliseconds Elapsed() const;
  /// A number from 0 to `count` - 1; the same on every platform for one seed.
  int Pick(std::size_t count) { return static_cast<int>(Random() % count); }
  /// Runs `action` after `delay`, unless the server ends first.
  void Later(std::chrono::milliseconds delay, std::function<void()> action);

  platform::Clock& Time;
  std::chrono::seconds ClockSkew{};
  std::mt19937_64 Random;
  GameContent Content;
  AccountBook Accounts{Content};
  Router Routes;
  FaultPlan Faults;
  RequestLog Log;
  standin::Violations Violations;

 private:
  std::map<int, platform::Timer> _timers;
  int _lastTimer = 0;
};

}  // namespace zelmora::standin
