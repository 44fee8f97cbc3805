/*
 * Splits an amount over several icons, launches them one by one and credits each share as its icon
 * lands. The overload without a target picks the counter and calls the other, which starts one Fly
 * per icon; Fly awaits the movement and passes its load to OnSplashArrivedToDestination. Scope
 * guards keep _launching and _inFlight right even when a coroutine ends early or throws, and
 * IsFlying relies on both.
 */
#include "ui/currency/splash_manager.h"

#include <algorithm>

#include <QScopeGuard>

#include "core/audio/audio.h"
#include "platform/scene/stage.h"
#include "platform/tween/transform.h"
#include "ui/currency/splash.h"

namespace zelmora::ui {

namespace {

constexpr auto TimeBetweenIcons = 50ms;

}  // namespace

// Keeps plain pointers and owns neither object. They are null until this has run, and the overload
// without a target needs them.
void SplashManager::Init(IMainMenuHeader& header, IXpBar& xpBar) {
  _mainMenuHeader = &header;
  _xpBar = &xpBar;
}

void SplashManager::StartSplash(SplashTypes type, int amount, int maxAmount, CancellationToken cancel) {
  if (amount <= 0 || (type != SplashTypes::Coin && type != SplashTypes::Chip && type != SplashTypes::Trophy)) return;
  const QPointF target = type == SplashTypes::Trophy ? _xpBar->TrophyViewManager()->GetPosition()
                                                     : _mainMenuHeader->GetSplashPosition(type);
  StartSplash(type, target, amount, maxAmount, std::move(cancel), {});
}

Task<> SplashManager::StartSplash(SplashTypes type, QPointF target, int amount, int maxAmount, CancellationToken cancel,
                                  std::function<void()> onArrival) {
  if (amount < 1) co_return;
  ++_launching;
  const auto launched = qScopeGuard([this] { --_launching; });
  _onCurrencyHitAction = std::move(onArrival);
  const CancellationSource flight(cancel, Token());
  // The early return for amounts below 1 keeps the clamp's bounds in order. An amount of 3 with a
  // maximum of 10 gives 3 icons, and a maximum of 0 still gives one.
  const int count = std::clamp(_maxSplashCount, 1, amount);
  for (int icon = 1; icon <= count; ++icon) {
    flight.Token().ThrowIfCancellationRequested();
    // The last icon carries the remainder, so the shares add up to the amount: 25 over 10 icons is
    // nine times 2 and then 7.
    Fly({type, amount / count + (icon == count ? amount % count : 0), maxAmount}, target, cancel);
    co_await Delay(TimeBetweenIcons, flight.Token());
  }
}

Task<> SplashManager::Fly(Load load, QPointF target, CancellationToken cancel) {
  ++_inFlight;
  const auto landed = qScopeGuard([this] { --_inFlight; });
  const Ref<Splash> icon = AddComponent<Splash>(this, load.Type);
  Transform(icon).SetVisualParent(Stage::Current().Layer(DrawOrder::Effects));
  co_await icon->MoveTo(target);
  // The icon can be destroyed while its movement is awaited; its share is then not credited.
  if (!icon) co_return;
  icon->Destroy();
  if (!cancel.IsCancellationRequested()) OnSplashArrivedToDestination(load);
}

void SplashManager::OnSplashArrivedToDestination(const Load& load) {
  using enum core::AudioLibrarySounds;
  switch (load.Type) {
    case SplashTypes::Trophy:
      _xpBar->TrophyViewManager()->AddValue(load.Value, load.MaxValue, true);
      // Trophies that land close together share one running sound, while the other types play
      // theirs at each arrival.
      if (!core::Audio::IsPlaying(TrophyEarn)) core::Audio::Play(TrophyEarn);
      return;
    case SplashTypes::Coin:
      _mainMenuHeader->CoinStatViewManager()->AddValue(load.Value, load.MaxValue, true);
      break;
    case SplashTypes::Chip:
      _mainMenuHeader->ChipStatViewManager()->AddValue(load.Value, load.MaxValue, true);
      break;
    default:
      // Calls a copy, so the callback may start another splash, which replaces the member, while
      // it is still running.
      if (const auto action = _onCurrencyHitAction) action();
  }
  core::Audio::Play(CoinEarn);
}

}  // namespace zelmora::ui
