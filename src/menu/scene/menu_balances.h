#pragma once

#include "backend/api/client_api_service.h"
#include "core/config/multi_build_config.h"
#include "core/region/region_detection.h"
#include "menu/home/home_page.h"
#include "menu/shell/main_menu_header.h"
#include "session/segments/player_segmentation_service.h"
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
  void Init(Scope& scope);

  /// Fills the avatar and the counters. After a finished match they start from the old balances and count up.
  void SetInitData();
  void SyncCoinVisualWithWallet();
  /// Asks the server for the player's state again and shows what differs. A second call shares the running refresh.
  Task<> RefreshGameStateThroughInitialization();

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

  Scope* _scope = nullptr;
  session::InitDataStore* _initData = nullptr;
  session::Wallet* _wallet = nullptr;
  MainMenuHeader* _header = nullptr;
  HomePage* _homePage = nullptr;
  Task<> _currencyAnimationTask;
  Task<> _gameStateRefreshTask;
};

}  // namespace zelmora::menu
