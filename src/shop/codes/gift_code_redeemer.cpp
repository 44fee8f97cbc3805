/*
 * Redeems a typed gift code and reports the outcome through AfterRedeemedActionEvent. The button
 * runs UseGiftCode, which calls Redeem behind the touch block; a refusal, an empty answer and an
 * ApiException all go through Fail, which shows a message and dispatches false.
 */
#include "shop/codes/gift_code_redeemer.h"

#include "backend/api/client_api_service.h"
#include "backend/http/api_exception.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "shop/codes/code_entry.h"
#include "shop/gain.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {
const QString GiftCodeError = localization::LocalizationKeys::ExceptionError;
}  // namespace

void GiftCodeRedeemer::Init(backend::ClientApiService& api, session::Wallet& wallet, ui::IDialogManager& dialogManager,
                            ui::ISplashManager& splashManager, ui::ITouchBlock& touchBlock) {
  _api = &api;
  _wallet = &wallet;
  _dialogManager = &dialogManager;
  _splashManager = &splashManager;
  _touchBlock = &touchBlock;
  EnableWhileFilled(*_redeemButton, *_giftCodeInputField);
  _redeemButton->OnButtonClicked.Subscribe(this, &GiftCodeRedeemer::UseGiftCode);
}

Task<> GiftCodeRedeemer::UseGiftCode() {
  const QString code = _giftCodeInputField->Text();
  if (code.isEmpty()) co_return;
  try {
    co_await _touchBlock->RunAsync(std::bind_front(&GiftCodeRedeemer::Redeem, this, code));
  } catch (const backend::ApiException&) {
    // An ApiException from the call leaves Redeem before the field is cleared, so the code stays
    // there for another try.
    Fail(GiftCodeError);
  }
}

Task<> GiftCodeRedeemer::Redeem(QString code, CancellationToken cancel) {
  const auto answer = co_await WithCancellation(_api->ConsumeGiftCode(code), cancel);
  // Once the call has returned, the field is cleared, even after a refusal.
  _giftCodeInputField->SetText({});
  if (!answer || !answer->IsSuccess)
    co_return Fail(answer && !answer->Message.isEmpty() ? answer->Message : GiftCodeError);

  _wallet->SetCurrencyValue(session::CurrencyType::Coin, answer->AfterCoin, u"Gift"_s);
  _splashManager->StartSplash(ui::SplashTypes::Coin, Gain(answer->BeforCoin, answer->AfterCoin));
  // Comes last, since a listener may close the dialog around this object, as GetGiftCodeDialog
  // does.
  AfterRedeemedActionEvent.Dispatch(true);
}

void GiftCodeRedeemer::Fail(const QString& localizationKey) {
  _dialogManager->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(localizationKey)));
  AfterRedeemedActionEvent.Dispatch(false);
}

}  // namespace zelmora::shop
