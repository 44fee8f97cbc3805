/*
 * Shows the time left until a target that is asked for anew each second, for as long as the
 * component is enabled.
 */
#include "shop/freecoins/reward_countdown.h"

#include "core/time/time_handler.h"
#include "platform/async/wait.h"
#include "platform/text/format.h"

namespace zelmora::shop {
namespace {

constexpr auto TimerUpdateRate = 1s;

}  // namespace

void RewardCountdown::CountTo(std::function<DateTime()> target) {
  _target = std::move(target);
  // While inactive it only stores the target, and OnEnable starts the ticking later.
  if (IsActive()) OnEnable();
}

bool RewardCountdown::IsDue() const {
  return _target && _target() <= core::TimeHandler::UtcNow();
}

void RewardCountdown::OnEnable() {
  if (_target) Tick(_ticking.Renew(Token()));
}

Task<> RewardCountdown::Tick(CancellationToken cancel) {
  while (true) {
    const TimeSpan remaining = std::max(_target() - core::TimeHandler::UtcNow(), TimeSpan::zero());
    // Drops whole days: 26 hours and 5 minutes are shown as 02, 05 and 00.
    const std::chrono::hh_mm_ss time(remaining % 24h);
    SetHours(Format(u"{0:00}", time.hours().count()));
    SetMinutes(Format(u"{0:00}", time.minutes().count()));
    SetSeconds(Format(u"{0:00}", time.seconds().count()));
    // Tests the full time, since with exactly 24 hours left the digits are all zero though the
    // reward is not ready.
    SetReady(remaining == TimeSpan::zero());
    co_await Delay(TimerUpdateRate, cancel);
  }
}

}  // namespace zelmora::shop
