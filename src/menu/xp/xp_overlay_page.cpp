/*
 * Shows the lowest unclaimed level-up prize and claims it from the server. `OpenTab` and each
 * successful claim lead to `HandlePrizes`, which fills the page with the next prize or hides it
 * when none is left. `ClaimNextPrize` guards the claim and reports its failure, while `Claim`
 * talks to the server and updates the user data and the wallet. Hiding the page also starts the
 * wait for the rating dialog.
 */
#include "menu/xp/xp_overlay_page.h"

#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "menu/rooms/room_rules.h"
#include "menu/xp/level_prizes.h"
#include "platform/async/wait.h"
#include "platform/scene/templates.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/rewards/prize_item_view.h"

namespace zelmora::menu {

using records::PrizeMetaTypes;

void XPOverlayPage::Init(backend::ClientApiService* api, ui::ISplashManager& splashManager) {
  _clientApiService = api;
  _splashManager = &splashManager;
}

void XPOverlayPage::OpenTab(int tabNumber, ui::IPageData pageData) {
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  HandlePrizes();
}

void XPOverlayPage::HandlePrizes() {
  const auto prize = NextLevelPrize(*_initData->User());
  if (!prize) return HidePage();
  if (const auto* message =
          core::Extensions::FindBy(prize->PrizeMeta, PrizeMetaTypes::Message, &records::PrizeMetaViewModel::Type)) {
    // The prize's message is a text key. A prize without a message leaves the previous text in
    // place.
    _nextLevelText->SetTextByKey(message->Data);
  }
  // The page is filled again after each claim, so the entries of the prize before must go first.
  DestroyChildren(_prizeViewParent);
  // Each meta gets its entry, which knows what it shows: a message's entry removes itself.
  for (const auto& item : prize->PrizeMeta)
    Instantiate<ui::PrizeItemView>(u"PrizeItem"_s, _prizeViewParent)->Setup(item);
}

void XPOverlayPage::HidePage() {
  RequestHidePage();
  AskForRatingOnceLanded();
}

// Never over the prize's icons, which are still on their way to the counters.
Task<> XPOverlayPage::AskForRatingOnceLanded() {
  // The condition is checked before the rating is considered, so `CanShowRateUs` is asked after
  // the icons have landed and not when the page closes.
  co_await WaitUntil([this] { return !_splashManager->IsFlying(); }, Token());
  if (_initData->CanShowRateUs()) _dialogManager->ShowDialog(ui::DialogType::RateUs);
}

Task<> XPOverlayPage::ClaimNextPrize() {
  const auto prize = NextLevelPrize(*_initData->User());
  // Stands at -1 when there is no prize or it names no level, and that is also what the analytics
  // then get.
  const int level = prize ? prize->LeveId.value_or(-1) : -1;
  _analyticsManager->LevelUp(level);
  // A missing prize gives level -1, so the first test ends the condition before `prize` is
  // dereferenced.
  if (level < 1 || prize->PrizeMeta.empty()) co_return HidePage();
  try {
    // The prize is copied into the call, as `Claim` replaces the user's prize list and still reads
    // this prize afterwards.
    co_await _touchBlock->RunAsync(std::bind_front(&XPOverlayPage::Claim, this, *prize), WaitForServerResponseText());
    HandlePrizes();
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    // The page keeps showing the same prize after a failure, so the player can claim it again.
    _dialogManager->ShowDialog(ui::MessageBoxRequest(
        localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::FailedOperation)));
  }
}

Task<> XPOverlayPage::Claim(records::UserPrizeViewModel prize, CancellationToken cancel) {
  const auto answer = co_await WithCancellation(_clientApiService->UserPrizeConsumeAsync(prize.Id), cancel);
  // Thrown before any local change, so an empty answer leaves the prizes and the wallet untouched.
  if (!answer) throw std::runtime_error("The claim was answered without data.");
  // The claimed prize must leave the local list before `HandlePrizes` looks again, or it would be
  // offered a second time.
  _initData->UpdateUserPrizes(answer->UserNewPrizes);
  if (answer->UserNewTrophyLevel) _initData->UpdateTrophyLevel(*answer->UserNewTrophyLevel);
  if (answer->UserNewXpLevel) _wallet->SetCurrencyValue(session::CurrencyType::Xp, *answer->UserNewXpLevel);

  if (const auto coins = PrizeAmount(prize.PrizeMeta, PrizeMetaTypes::Coin)) {
    _splashManager->StartSplash(ui::SplashTypes::Coin, *coins, ui::NoCap, Token());
    // Coins are added here from the prize's own amount, whereas the experience and trophy levels
    // are taken from the answer.
    _wallet->AddCurrencyValue(session::CurrencyType::Coin, *coins, u"LevelUp"_s);
  }
  if (const auto trophies = PrizeAmount(prize.PrizeMeta, PrizeMetaTypes::Trophy)) {
    _splashManager->StartSplash(ui::SplashTypes::Trophy, *trophies, ui::NoCap, Token());
  }
}

}  // namespace zelmora::menu
