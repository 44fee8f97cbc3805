/*
 * Sends a friend's referral code to the server and books the coins it brings. The button runs
 * SendReferralCode, which holds the touch block while Consume finds the player's enterRefferal
 * offer and asks the server. An accepted answer goes to Book, which updates wallet and offers
 * before it tells the player, the analytics and the opener; a refusal or an ApiException ends in
 * an error box.
 */
#include "shop/codes/enter_referral_code_dialog.h"

#include "backend/api/client_api_service.h"
#include "backend/http/api_exception.h"
#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "shop/codes/code_entry.h"
#include "shop/gain.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {
const QString ReferralError = localization::LocalizationKeys::Alert::FailedOperation;
}  // namespace

void EnterReferralCodeDialog::Init(backend::ClientApiService& api, session::InitDataStore& initData,
                                   ui::IDialogManager& dialogManager, session::IAnalyticsManager& analyticsManager,
                                   session::Wallet& wallet, ui::ITouchBlock& touchBlock,
                                   ui::ISplashManager& splashManager, ui::IPagesManager& pagesManager) {
  _api = &api;
  _initData = &initData;
  _dialogManager = &dialogManager;
  _analyticsManager = &analyticsManager;
  _wallet = &wallet;
  _touchBlock = &touchBlock;
  _splashManager = &splashManager;
  _pagesManager = &pagesManager;
  EnableWhileFilled(*_recieveButton, *_inputField);
  _recieveButton->OnButtonClicked.Subscribe(this, &EnterReferralCodeDialog::SendReferralCode);
}

Task<> EnterReferralCodeDialog::SendReferralCode() {
  // The player may type in either case: "ab12c" is sent as "AB12C".
  const QString code = _inputField->Text().toUpper();
  if (code.isEmpty()) co_return;
  try {
    co_await _touchBlock->RunAsync(std::bind_front(&EnterReferralCodeDialog::Consume, this, code));
  } catch (const backend::ApiException&) {
    core::Logger::Log(u"ApiException in EnterReferralCodeDialog"_s);
    ShowMessageBox(ReferralError);
  }
  // Reached after success, refusal and ApiException alike, so the code has to be typed again;
  // another exception skips it.
  _inputField->SetText({});
}

Task<> EnterReferralCodeDialog::Consume(QString code, CancellationToken cancel) {
  const auto* offer = core::Extensions::FindBy(_initData->GameInitData()->FreeCoins,
                                               records::FreeCoinType::enterRefferal, &records::FreeCoinsDto::type);
  if (!offer) co_return ShowMessageBox(ReferralError);

  // Copied before the await, so that nothing after it relies on a pointer into the store, whose
  // offers may change meanwhile.
  const int offerId = offer->id;
  const auto answer = co_await WithCancellation(_api->ConsumeReferralAsync(offerId, code), cancel);
  if (answer && answer->IsSuccess) co_return Book(offerId, *answer);
  // The server's message is handed on as a key too, and an empty one gives way to the usual error.
  ShowMessageBox(answer && !answer->Message.isEmpty() ? answer->Message : ReferralError);
}

void EnterReferralCodeDialog::Book(int offerId, const records::FreeCoinConsumResult& result) {
  const int reward = Gain(result.CoinBefor, result.CoinAfter);
  // The balance is replaced with the server's figure, not raised by the reward: with 500 before
  // and 700 after, the wallet is set to 700 whatever it held.
  _wallet->SetCurrencyValue(session::CurrencyType::Coin, result.CoinAfter, u"Referral"_s);
  _initData->UpdateUserFreeCoin(offerId);
  _pagesManager->HideOverlayPages();
  ShowRewardMessageBox(reward);
  _analyticsManager->SendNormalEvent(u"Used_Referral_Code"_s, reward);
  // The show data is optional, and so is its callback, which runs last, when wallet and offers are
  // up to date.
  if (const auto* data = DataAs<EnterReferralCodeShowData>(); data && data->OnSuccessCallback)
    data->OnSuccessCallback();
}

void EnterReferralCodeDialog::ShowMessageBox(const QString& localizationKey) {
  _dialogManager->ShowDialog(
      ui::MessageBoxRequest(localization::GameLocalization::Translate(localizationKey), ui::DialogShow::STACK));
}

// The coins fly also when another dialog replaces the box, or the header would stay behind the wallet.
void EnterReferralCodeDialog::ShowRewardMessageBox(int rewardCount) {
  _dialogManager->ShowDialog(
      {.BeforeShowData = ui::MessageBoxShowData{
           .Message = localization::GameLocalization::Translate(localization::LocalizationKeys::Dialog_Reward::Message,
                                                                localization::GroupedNumber(rewardCount)),
           .OnDialogClosed = [splash = _splashManager, rewardCount] {
             // Captures the manager and the count instead of this, since the box can outlive the
             // dialog.
             splash->StartSplash(ui::SplashTypes::Coin, rewardCount);
           }}});
}

}  // namespace zelmora::shop
