/*
 * Fills in the race's texts and first prize, then, unless it is only a tutorial, offers to join. A
 * press takes any fee from the local wallet first, then shows the search, and last tells the
 * opener what was paid. A refund push closes the dialog at any time after injection.
 */
#include "liveops/events/dialogs/start_live_ops_dialog.h"

#include "liveops/events/race_rules.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "ui/pages/shop_message.h"

namespace zelmora::liveops {

void StartLiveOpsDialog::Init(ui::IDialogManager& dialogManager, session::Wallet& wallet,
                              realtime::EventSocketListeners& pushes) {
  _dialogManager = &dialogManager;
  _wallet = &wallet;
  pushes.OnLiveOpsRefundDataReceived.Subscribe(this, [this](const auto&) { Close(); });
}

Task<> StartLiveOpsDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  _showData = RequireData<LiveOpsRaceStartDialogShowData>();
  const auto& event = _showData.ActiveLiveOpsDTO;
  SetTutorial(_showData.AsTutorial);
  // Only the coins for first place are shown.
  SetPrize(CoinPrizeOf(event, 1));
  _liveOpsName->SetTextByKey(event.Name);
  // The tutorial text has its own key, made from the description's: "Race" becomes
  // "Race_Tutorial".
  _liveOpsDescription->SetTextByKey(_tutorial ? QString(event.Description + u"_Tutorial"_s) : event.Description);
  if (!_tutorial) OfferToJoin();
}

void StartLiveOpsDialog::OfferToJoin() {
  const auto& price = _showData.ActiveLiveOpsDTO.Price;
  // A missing, zero or negative price leaves the fee at 0, which makes joining free and skips the
  // wallet.
  if (price && price->Value > 0) {
    SetFee(price->Value);
    _joinButtonText->SetTextWithValueByKey(localization::LocalizationKeys::LiveOps::JoinPremium,
                                           localization::GroupedNumber(_fee));
  } else {
    _joinButtonText->SetTextByKey(localization::LocalizationKeys::LiveOps::JoinFree);
  }
  _startLiveOpsButton->OnButtonClicked.Subscribe(this, &StartLiveOpsDialog::OnJoinClicked);
  SetSearching(_showData.IsSearching);
}

void StartLiveOpsDialog::OnJoinClicked() {
  if (_fee > 0 && !PayFee()) return;
  SetSearching(true);
  // Stops a second press from taking the fee again while the search runs.
  _startLiveOpsButton->SetInteractable(false);
  if (_showData.OnJoinButtonClicked) _showData.OnJoinButtonClicked(_fee);
}

bool StartLiveOpsDialog::PayFee() {
  // A balance equal to the fee is enough: 500 coins pay a fee of 500 and leave 0, while 499 open
  // the shop message and close this dialog.
  if (_wallet->Balance(session::CurrencyType::Coin) < _fee) {
    _dialogManager->ShowDialog(ui::ShopMessageRequest(
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::NotEnoughCoinToPlay)));
    Close();
    return false;
  }
  _wallet->AddCurrencyValue(session::CurrencyType::Coin, -_fee, u"StartMatch"_s);
  // The wallet and the counter in the header are changed separately, so both calls are needed; the
  // opener must supply the header whenever there is a fee.
  _showData.MainMenuHeader->CoinStatViewManager()->AddValue(-_fee, ui::NoCap, true);
  return true;
}

}  // namespace zelmora::liveops
