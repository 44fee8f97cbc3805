#pragma once

#include <QQuickItem>

#include "core/scenes/scene_manager.h"
#include "platform/tween/tween.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/currency/counter_hosts.h"
#include "ui/currency/stat_view_manager.h"
#include "ui/rewards/gift_box.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::menu {

/// The player's progress through the current level, and beside it the trophy counter.
class XPBar : public core::CommonUIBehaviour, public ui::IXpBar {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, xpProgressText)
  ZELMORA_REFERENCE(zelmora::ui::StatViewManagerManager, trophyCounter)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, trophyButton)
  /// Shows what the next level brings while no level-up prize waits.
  ZELMORA_REFERENCE(zelmora::ui::GiftBox, nextLevelGift)
  /// The filled share of the bar.
  ZELMORA_PROPERTY(qreal, fill, Fill)
  /// The level is shown when it is above 0.
  ZELMORA_PROPERTY(int, level, Level)
  /// A level-up prize waits to be claimed.
  ZELMORA_PROPERTY(bool, hasPrize, HasPrize)

 public:
  using CommonUIBehaviour::CommonUIBehaviour;

  [[nodiscard]] ui::IStatViewManager* TrophyViewManager() const override { return _trophyCounter; }

  /// Counts up from the total `previousXp` to the level's own; after a match only when the menu has settled.
  void SetupXp(const records::UserLevelViewModel& level, int previousXp, bool forceGameReturnAnimation);
  void SetXpWithoutAnimation(const records::UserLevelViewModel& level);
  void RefreshUserState();

 private:
  void Init(session::InitDataStore& initData, core::SceneManager& sceneManager, session::Wallet& wallet);
  void OnEnable() override { RefreshUserState(); }
  void ShowProgress(double points, double range);

  Injection _injection{this, &XPBar::Init};
  const session::InitDataStore* _initData = nullptr;
  const core::SceneManager* _sceneManager = nullptr;
  const session::Wallet* _wallet = nullptr;
  Tween _count;
};

}  // namespace zelmora::menu
