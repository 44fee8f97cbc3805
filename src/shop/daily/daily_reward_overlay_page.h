#pragma once

#include "backend/api/client_api_service.h"
#include "shop/daily/daily_reward_card_item.h"
#include "ui/currency/splash_manager.h"
#include "ui/pages/overlay_page.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// The daily card game: the player turns cards until one suit has come up three times. The server has chosen that suit
/// beforehand. A game that is left half-way goes on at the next opening.
class DailyRewardOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, itemsParent)
  ZELMORA_REFERENCE(QQmlComponent, cardTemplate)
  ZELMORA_REFERENCE(QQuickItem, collectPoint)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, infoButton)
  /// The coins of hearts, diamonds, clubs and spades.
  ZELMORA_PROPERTY(QList<int>, suitPrizes, SuitPrizes)
  /// The server has paid, and the winning cards are on their way.
  ZELMORA_PROPERTY(bool, collecting, Collecting, false)
  /// What the winning suit paid, told in place of the rules while the cards are collected.
  ZELMORA_PROPERTY(QString, wonText, WonText)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::DailyReward; }
  void OpenTab(int tabNumber, ui::IPageData pageData) override;

 private:
  void Init(backend::ClientApiService& api, ui::ISplashManager& splashManager);
  void Deal();
  void ResetCards();
  [[nodiscard]] int PrizeOf(records::DailySuit suit) const;
  void OnCardClicked(DailyRewardCardItem* card);
  Task<> CheckForPrize();
  Task<bool> TryConsume();
  Task<> Consume(CancellationToken cancel);
  Task<> Collect();
  /// In the language of the moment, and again at every change of language.
  void ShowWonText();
  void ShowInfo();

  Injection _injection{this, &DailyRewardOverlayPage::Init};
  backend::ClientApiService* _clientApiService = nullptr;
  ui::ISplashManager* _splashManager = nullptr;
  std::shared_ptr<records::UserDailyReward> _userDailyReward;
  /// The suits still to be revealed; the last is the winner.
  std::vector<records::DailySuit> _dailySuitsSequence;
  std::vector<DailyRewardCardItem*> _cards;
  std::vector<DailyRewardCardItem*> _prizingCards;
  /// What the game being collected has won.
  std::optional<int> _wonCoins;
};

}  // namespace zelmora::shop
