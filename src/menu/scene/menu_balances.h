#pragma once

#include "backend/api/client_api_service.h"
#include "core/config/multi_build_config.h"
#include "core/region/region_detection.h"
#include "core/scenes/scene_manager.h"
#include "menu/home/home_page.h"
#include "menu/shell/main_menu_header.h"
#include "session/segments/player_segmentation_service.h"
#include "ui/blocker/touch_block.h"
#include "ui/currency/splash_manager.h"

namespace zelmora::menu {

/// A copy of the wallet at one moment.
struct BalanceSnapshot {
  int Coin = 0;
  int Chip = 0;
  int Trophy = 0;
  records::UserLevelViewModel XpLevel;

  [[nodiscard]] int Xp() const { return XpLevel.UserCurrentAmount.value_or(0); }
  [[nodiscard]] bool HasCurrencyChanges(const BalanceSnapshot& other) const;
  [[nodiscard]] bool HasXpPresentationChanges(const BalanceSnapshot& other) const;
};

/// Keeps the menu's avatar and counters in step with the wallet, and shows what has changed as a flight of icons.
class MenuBalances : public Owner {
 public:
  void Init(session::InitDataStore& initData, session::Wallet& wallet, MainMenuHeader& header, HomePage& homePage,
            const core::SceneManager& scenes, ui::ISplashManager& splash, ui::ITouchBlock& touchBlock,
            backend::ClientApiService& api, core::IMultiBuildConfig& buildConfig, core::IRegionDetection& region,
            session::IPlayerSegmentationStateWriter& segments);

  /// Fills the avatar and the counters. After a finished match they start from the old balances and count up.
  void SetInitData();
  /// Back from a match that raised the level, the XP bar and the avatar stay on the level that was left while the
  /// level-up celebration waits to show the new one. For after the home page has filled its bar.
  void HoldLevelLeft();
  /// Moves them onto the level reached; with nothing held, or a second time, it does nothing.
  void ShowReachedLevel();
  void SyncCoinVisualWithWallet();
  /// Asks the server for the player's state again and shows what differs. A second call shares the running refresh.
  Task<> RefreshGameStateThroughInitialization();
  /// Ends when the gains of the match just played, or of the latest refresh, have all been sent to their counters.
  [[nodiscard]] Task<> GainsShown() const { return _currencyAnimationTask; }

 private:
  [[nodiscard]] BalanceSnapshot CaptureWalletBalances() const;
  [[nodiscard]] int ChipCap() const;
  void RefreshAvatarView();
  void SetCurrencyViews(const BalanceSnapshot& balances);
  Task<> AnimateCurrencyChanges(BalanceSnapshot previous, BalanceSnapshot current);
  void AnimateCurrencyChange(ui::SplashTypes type, ui::IStatViewManager& counter, int previous, int current, int cap);
  Task<> RefreshGameState();
  Task<> RefreshWhileInputIsBlocked(CancellationToken blockerCancel);
  void PresentRefreshedBalances(const BalanceSnapshot& previous, const BalanceSnapshot& current);
  void ShowLevel(const records::UserLevelViewModel& level, int xpBefore);

  session::InitDataStore* _initData = nullptr;
  session::Wallet* _wallet = nullptr;
  MainMenuHeader* _header = nullptr;
  HomePage* _homePage = nullptr;
  const core::SceneManager* _scenes = nullptr;
  ui::ISplashManager* _splash = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  backend::ClientApiService* _api = nullptr;
  core::IMultiBuildConfig* _buildConfig = nullptr;
  core::IRegionDetection* _region = nullptr;
  session::IPlayerSegmentationStateWriter* _segments = nullptr;
  Task<> _currencyAnimationTask;
  Task<> _gameStateRefreshTask;
  bool _isLevelHeld = false;
};

}  // namespace zelmora::menu
