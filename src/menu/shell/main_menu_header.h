#pragma once

#include <QQuickItem>

#include "ui/avatars/avatar_view.h"
#include "ui/currency/counter_hosts.h"
#include "ui/currency/stat_view_manager.h"

namespace zelmora::menu {

/// The bar at the head of the menu: the player, the coin and chip counters, and the way back or to the settings.
class MainMenuHeader : public core::CommonUIBehaviour, public ui::IMainMenuHeader {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::StatViewManagerManager, coinCounter)
  ZELMORA_REFERENCE(zelmora::ui::StatViewManagerManager, chipCounter)
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  /// The position of the player's league in the ladder.
  ZELMORA_PROPERTY(int, leagueIndex, LeagueIndex)
  /// Whether taps stop at the header or reach what lies under it.
  ZELMORA_PROPERTY(bool, blocksInput, BlocksInput, true)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  [[nodiscard]] ui::IStatViewManager* CoinStatViewManager() const override { return _coinCounter; }
  [[nodiscard]] ui::IStatViewManager* ChipStatViewManager() const override { return _chipCounter; }
  [[nodiscard]] QPointF GetSplashPosition(ui::SplashTypes type) const override;
  void HideHeader(bool interactable, bool blockRaycast) override { Present(0, interactable, blockRaycast); }
  void ShowHeader(bool interactable, bool blockRaycast) override { Present(1, interactable, blockRaycast); }

  [[nodiscard]] ui::AvatarView& Avatar() const { return *_avatarView; }

 private:
  void Awake() override;
  void Present(qreal opacity, bool interactable, bool blockRaycast);
};

}  // namespace zelmora::menu
