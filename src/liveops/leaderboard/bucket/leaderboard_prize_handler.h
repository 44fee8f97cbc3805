#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/bucket/local_leaderboard_state_checker.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "ui/currency/splash_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

/// Names an event bucket's first prize, and claims what the player has earned in it.
class LeaderboardPrizeHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, prizeButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, prizeInfoText)
  ZELMORA_PROPERTY(bool, offersPrize, OffersPrize, false)
  ZELMORA_PROPERTY(int, earnedCoins, EarnedCoins, 0)

 public:
  void ShowFirstPrize(const records::HokmLeaderboard& board);
  /// Shows the claim button for a prize of no coins or more, and hides it for none.
  void OfferPrize(const std::optional<records::LLBClaimReward>& earned);

 private:
  void Init(LocalLeaderboardStateChecker& checker, session::InitDataStore& initData, session::Wallet& wallet,
            realtime::ServerServices& calls, ui::IDialogManager& dialogs, ui::ISplashManager& splashes);
  Task<> HandlePrizes();
  void BookPrize(int coins);

  Injection _injection{this, &LeaderboardPrizeHandler::Init};
  LocalLeaderboardStateChecker* _checker = nullptr;
  session::InitDataStore* _initData = nullptr;
  session::Wallet* _wallet = nullptr;
  realtime::ServerServices* _calls = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  bool _isClaiming = false;
};

}  // namespace zelmora::liveops
