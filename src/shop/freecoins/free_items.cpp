/*
 * Carries out the taps on the free-coin cards and tells the timed ones when they are due. The
 * invite and referral cards open a dialog, while the social-link card claims its reward from the
 * server under the touch block and then opens the link. The wheel and daily-reward cards read
 * their time from the init data, and a missing time makes TimedFreeCoinItem::Init hide them.
 */
#include "shop/freecoins/free_items.h"

#include "core/log/logger.h"
#include "platform/async/wait.h"
#include "platform/device/device.h"
#include "shop/codes/enter_referral_code_dialog.h"
#include "shop/gain.h"
#include "shop/wheel/usable_wheel.h"
#include "ui/dialogs/button_behaviour_view.h"

namespace zelmora::shop {

void ShopFreeItem_InviteFriends::Inject(session::IAnalyticsManager& analytics, ui::IDialogManager& dialogManager) {
  _analyticsManager = &analytics;
  _dialogManager = &dialogManager;
}

void ShopFreeItem_InviteFriends::ClickedAction() {
  _analyticsManager->InvitedFriends(u"Free_Coin"_s);
  _dialogManager->ShowDialog(ui::DialogType::InviteFriends);
}

void ShopFreeItem_FollowInstagram::Inject(ui::ITouchBlock& touchBlock, ui::ISplashManager& splashManager,
                                          backend::ClientApiService& api, session::IAnalyticsManager& analytics,
                                          core::IRegionDetection& region, session::Wallet& wallet) {
  _touchBlock = &touchBlock;
  _splashManager = &splashManager;
  _api = &api;
  _analyticsManager = &analytics;
  _regionDetection = &region;
  _wallet = &wallet;
}

void ShopFreeItem_FollowInstagram::Init(bool isUsedBefore, const records::FreeCoinsDto& data) {
  FreeCoinItem::Init(isUsedBefore, data);
  // Comes after the base Init and needs the region injected by then. It makes the same test as
  // FollowInstagramActivationHandler.
  if (_regionDetection->IsInParadise()) SetActive(false);
}

Task<> ShopFreeItem_FollowInstagram::Follow() {
  const auto* offer = GetItemDataByType(GetItemType());
  if (!offer) co_return;
  try {
    // bind_front stores a copy of the offer and Consume takes it by value, so the wait for the
    // server does not depend on the list in the init data.
    co_await _touchBlock->RunAsync(std::bind_front(&ShopFreeItem_FollowInstagram::Consume, this, *offer));
  } catch (const std::exception& failure) {
    // When the request throws, Consume ends before it opens the address or hides the card, so the
    // card stays as it was.
    core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
}

Task<> ShopFreeItem_FollowInstagram::Consume(records::FreeCoinsDto offer, CancellationToken cancel) {
  const auto result = (co_await WithCancellation(_api->ConsumeFreeCoinAsync(offer.id), cancel)).value();
  if (result.IsSuccess) {
    // Both balances come from the server's reply: 500 before and 700 after give a gain of 200. The
    // wallet is set to the final balance, and the gain serves only the splash and the analytics.
    const int gain = Gain(result.CoinBefor, result.CoinAfter);
    _initData->UpdateUserFreeCoin(offer.id);
    _wallet->SetCurrencyValue(session::CurrencyType::Coin, result.CoinAfter, u"Instagram"_s);
    _splashManager->StartSplash(ui::SplashTypes::Coin, gain, ui::NoCap, Token());
    _analyticsManager->SendNormalEvent(u"Instagram"_s, gain);
  }
  ui::OpenServerAddress(offer.data);
  SetActive(false);
}

std::optional<DateTime> ShopFreeItem_WOF::NextAvailableTime() const {
  const auto* wheel = UsableWheel(*_initData);
  return wheel ? std::optional(wheel->NextAvailableTime) : std::nullopt;
}

std::optional<DateTime> ShopFreeItem_DailyReward::NextAvailableTime() const {
  const auto& reward = _initData->GameInitData()->UserDailyReward;
  return reward ? std::optional(reward->NextAvailableTime) : std::nullopt;
}

void ShopFreeItem_Referral::ClickedAction() {
  // The card may be gone when the dialog reports success, so the callback holds a Ref and tests it
  // first.
  const auto afterClaimedReward = [item = Ref(this)] {
    if (item) item->SetActive(false);
  };
  _dialogManager->ShowDialog({.Type = ui::DialogType::EnterReferralCode,
                              .BeforeShowData = EnterReferralCodeShowData{.OnSuccessCallback = afterClaimedReward}});
}

}  // namespace zelmora::shop
