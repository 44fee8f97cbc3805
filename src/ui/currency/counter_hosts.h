#pragma once

#include "ui/currency/splash_types.h"
#include "ui/currency/stat_view_manager.h"

namespace zelmora::ui {

/// The menu's header with its coin and chip counters.
class IMainMenuHeader {
 public:
  virtual ~IMainMenuHeader() = default;

  [[nodiscard]] virtual IStatViewManager* CoinStatViewManager() const = 0;
  [[nodiscard]] virtual IStatViewManager* ChipStatViewManager() const = 0;
  /// The world position of the coin's or the chip's icon. Throws `std::out_of_range` for any other type.
  [[nodiscard]] virtual QPointF GetSplashPosition(SplashTypes type) const = 0;
  virtual void HideHeader(bool interactable, bool blockRaycast) = 0;
  virtual void ShowHeader(bool interactable, bool blockRaycast) = 0;
};

/// The menu's XP bar, as the holder of the trophy counter.
class IXpBar {
 public:
  virtual ~IXpBar() = default;
  [[nodiscard]] virtual IStatViewManager* TrophyViewManager() const = 0;
};

}  // namespace zelmora::ui
