#pragma once

#include <functional>

#include "ui/currency/counter_hosts.h"

namespace zelmora::ui {

/// Shows a gain as icons that fly into a counter, which counts up as they arrive. A cancelled flight leaves the counter
/// short of the balance, so pass a token only where that is set again afterwards.
class ISplashManager {
 public:
  virtual ~ISplashManager() = default;

  /// To the type's own counter. A race suit has none, and nothing flies.
  virtual void StartSplash(SplashTypes type, int amount, int maxAmount = NoCap, CancellationToken cancel = {}) = 0;
  /// To a world position. `onArrival` runs for each arriving race suit. The task ends when the last icon has set off.
  virtual Task<> StartSplash(SplashTypes type, QPointF target, int amount, int maxAmount, CancellationToken cancel,
                             std::function<void()> onArrival) = 0;
  /// From the start of a flight until its last icon has landed.
  [[nodiscard]] virtual bool IsFlying() const = 0;
};

/// The menu scene's flight of icons. They are drawn over the dialogs.
class SplashManager : public Component, public ISplashManager {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(int, maxSplashCount, MaxSplashCount, 10)

 public:
  void StartSplash(SplashTypes type, int amount, int maxAmount = NoCap, CancellationToken cancel = {}) override;
  Task<> StartSplash(SplashTypes type, QPointF target, int amount, int maxAmount, CancellationToken cancel,
                     std::function<void()> onArrival) override;
  [[nodiscard]] bool IsFlying() const override { return _launching + _inFlight > 0; }

 private:
  struct Load {
    SplashTypes Type;
    int Value;
    int MaxValue;
  };

  void Init(IMainMenuHeader& header, IXpBar& xpBar);
  Task<> Fly(Load load, QPointF target, CancellationToken cancel);
  void OnSplashArrivedToDestination(const Load& load);

  Injection _injection{this, &SplashManager::Init};
  IMainMenuHeader* _mainMenuHeader = nullptr;
  IXpBar* _xpBar = nullptr;
  std::function<void()> _onCurrencyHitAction;
  int _launching = 0;
  int _inFlight = 0;
};

}  // namespace zelmora::ui
