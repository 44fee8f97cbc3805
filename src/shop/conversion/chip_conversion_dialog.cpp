/*
 * Turns one conversion offer into a request, a coin check and, once the server agrees, new
 * balances. OnBeforeShow has to run first, because it prepares the request and the flag that
 * ConfirmConversion relies on. The button then either leads to the shop or awaits Convert, which
 * reports a thrown failure as an empty result. A successful response closes the dialog and goes to
 * Book, which passes its balances to the header, the splash and the wallet.
 */
#include "shop/conversion/chip_conversion_dialog.h"

#include "backend/api/client_api_service.h"
#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "session/levels/level_config_handlers.h"
#include "shop/gain.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/pages/chip_conversion_show_data.h"

namespace zelmora::shop {

void ChipConversionDialog::Init(backend::ClientApiService& api, ui::IDialogManager& dialogManager,
                                session::Wallet& wallet, ui::IMainMenuHeader& mainMenuHeader,
                                ui::IPagesManager& pagesManager, ui::ISplashManager& splashManager,
                                ui::ITouchBlock& touchBlock) {
  _api = &api;
  _dialogManager = &dialogManager;
  _wallet = &wallet;
  _mainMenuHeader = &mainMenuHeader;
  _pagesManager = &pagesManager;
  _splashManager = &splashManager;
  _touchBlock = &touchBlock;
  _confirmButton->OnButtonClicked.Subscribe(this, &ChipConversionDialog::ConfirmConversion);
}

Task<> ChipConversionDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& offer = RequireData<ui::ChipConversionShowData>();
  // Kept as a member because Convert runs later, from the button, and sends these same amounts.
  _conversionRequest = {.Coin = offer.CoinNeededAmount, .Chip = offer.ChipConvertedAmount};
  _coinAmountText->SetText(localization::GroupedNumber(offer.CoinNeededAmount));
  _chipAmountText->SetText(localization::GroupedNumber(offer.ChipConvertedAmount));

  // A balance equal to the price is enough: 500 coins pay for an offer of 500. ConfirmConversion
  // goes by this flag and does not look at the wallet again.
  SetHasEnoughCoins(_wallet->Balance(session::CurrencyType::Coin) >= offer.CoinNeededAmount);
  _coinAmountText->SetColor(_hasEnoughCoins ? Qt::white : Qt::red);
  _confirmButton->SetTextByKey(_hasEnoughCoins ? localization::LocalizationKeys::Accept
                                               : localization::LocalizationKeys::Page_Shop::Title);
}

Task<> ChipConversionDialog::OnAfterShow(ui::IAfterShowData data) {
  // Showing the dialog again is harmless here, since DoFlipSequence kills the running loop before
  // it starts another.
  _chipFX->DoFlipSequence();
  return Dialog::OnAfterShow(std::move(data));
}

Task<> ChipConversionDialog::ConfirmConversion() {
  if (!_hasEnoughCoins) {
    Close();
    co_return _pagesManager->ShowPage(ui::PageType::Shop);
  }
  const auto conversion = co_await Convert();
  // An empty result means that the call threw, and a false IsSuccess that the server refused. Both
  // leave the dialog open and the wallet untouched, so the player can press the button again.
  if (!conversion || !conversion->IsSuccess) {
    core::Logger::Log(u"Conversion Response is null"_s);
    _dialogManager->ShowDialog(ui::MessageBoxRequest(
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::FailedOperation)));
    co_return;
  }
  Close();
  Book(*conversion);
}

Task<std::optional<records::ConversionResponse>> ChipConversionDialog::Convert() {
  try {
    // The await has to stand inside the try block. If the task were handed on without it, a
    // failure would surface in the caller and pass the catch by.
    co_return co_await _touchBlock->RunAsync([this](const CancellationToken& cancel) {
      return WithCancellation(_api->ConvertCoinToChip(_conversionRequest), cancel);
    });
  } catch (const std::exception& failure) {
    core::Logger::Log(QString::fromUtf8(failure.what()));
    co_return std::nullopt;
  }
}

// Coins fall and chips rise, so the two uses of Gain take their balances in opposite order, the
// lower one first. With coins going from 500 to 300, the call is Gain(300, 500).
void ChipConversionDialog::Book(const records::ConversionResponse& conversion) {
  ui::IStatViewManager* coinCounter = _mainMenuHeader->CoinStatViewManager();
  coinCounter->Decrease(Gain(conversion.CoinAfter, conversion.CoinBefore));
  coinCounter->UpdateValue(conversion.CoinAfter);
  _splashManager->StartSplash(ui::SplashTypes::Chip, Gain(conversion.ChipBefore, conversion.ChipAfter),
                              session::XpLevelConfigHandler::GetShownChipCap(_wallet->XpLevel().LevelId));
  // The wallet takes over the balances of the response instead of subtracting the offer, so it
  // agrees with the server even if its own figures had drifted.
  _wallet->SetCurrencyValue(session::CurrencyType::Coin, conversion.CoinAfter, u"Conversion"_s);
  _wallet->SetCurrencyValue(session::CurrencyType::Chip, conversion.ChipAfter, u"Conversion"_s);
}

}  // namespace zelmora::shop
