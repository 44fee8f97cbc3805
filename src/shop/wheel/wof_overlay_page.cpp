/*
 * Runs one spin of the wheel of fortune, from the button to the return to the home page. OpenTab
 * draws the slices, Spin asks the server to consume the wheel behind a touch block, and Consume
 * books the coins and starts the rotation. SpinFinished then runs when the wheel stops, or at once
 * if it could not turn.
 */
#include "shop/wheel/wof_overlay_page.h"

#include "core/log/logger.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/async/wait.h"
#include "shop/gain.h"
#include "shop/wheel/usable_wheel.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {

constexpr auto StayAfterSpin = 1000ms;

}  // namespace

void WOFOverlayPage::Init(backend::ClientApiService& api, ui::ISplashManager& splashManager) {
  _clientApiService = &api;
  _splashManager = &splashManager;
  _spinButton->OnButtonClicked.Subscribe(this, &WOFOverlayPage::Spin);
}

void WOFOverlayPage::OpenTab(int tabNumber, ui::IPageData pageData) {
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  const auto* wheel = UsableWheel(*_initData);
  if (!wheel) return RequestHidePage();
  _wheelOfFortuneObject->SetPrizes(SlicePrizes(*wheel));
  _spinButton->SetInteractable(true);
}

Task<> WOFOverlayPage::Spin() {
  // Stays off until OpenTab runs again, so one visit sends no second request.
  _spinButton->SetInteractable(false);
  try {
    // Read before the request, since Consume overwrites the stored wheel with the next one.
    // Without a wheel, value() throws and the player gets the failure message.
    const int slice = _initData->wof().value().Prize;
    co_await _touchBlock->RunAsync(std::bind_front(&WOFOverlayPage::Consume, this, slice), WaitForServerResponseText());
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    _dialogManager->ShowDialog(ui::MessageBoxRequest(
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::FailedOperation)));
  }
}

Task<> WOFOverlayPage::Consume(int prizeItemIndex, CancellationToken cancel) {
  const auto result = (co_await WithCancellation(_clientApiService->ConsumeWofAsync(), cancel)).value();
  // The prize comes from the server's coin totals, not from the number drawn on the slice.
  const int prize = Gain(result.CoinsBefor, result.CoinsAfter);
  _wallet->AddCurrencyValue(session::CurrencyType::Coin, prize, u"WOF"_s);
  // The wheel on the screen keeps the slices that OpenTab gave it, so the rotation still matches
  // the old prize index.
  _initData->wof() = result.NextWOF;
  _analyticsManager->SendNormalEvent(u"Wheel_Of_Fortune"_s, prize);
  const bool turns = _wheelOfFortuneObject->Rotate(
      prizeItemIndex,
      {.Finish = [this, prize] { SpinFinished(prize); }, .IndicatorMove = [this] { Q_EMIT indicatorMoved(); }});
  // The coins are already in the wallet by now, so an index without a slice must still lead to the
  // splash and the way out.
  if (!turns) SpinFinished(prize);
}

Task<> WOFOverlayPage::SpinFinished(int prize) {
  Q_EMIT stopped(prize);
  _splashManager->StartSplash(ui::SplashTypes::Coin, prize, ui::NoCap, Token());
  co_await Delay(StayAfterSpin, Token());
  // If the player has left during the delay, showing the home page would pull them away from where
  // they went.
  if (IsActive()) _pagesManager->ShowPage(ui::PageType::Home);
}

}  // namespace zelmora::shop
