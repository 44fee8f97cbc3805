/*
 * Shows a bucket's first prize and runs the claim of an earned one. OfferPrize sets the coins and
 * the button's state, and a press leads to HandlePrizes, which asks the server. An accepted claim
 * goes on to BookPrize, and a refused one to an error message. Either way the offer is withdrawn
 * and the checker's OnRewardClaimed is dispatched.
 */
#include "liveops/leaderboard/bucket/leaderboard_prize_handler.h"

#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "localization/numbers/number_texts.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::liveops {
namespace {

constexpr auto PrizeKey = "Page/Bucket/Prize"_L1;

}  // namespace

void LeaderboardPrizeHandler::Init(LocalLeaderboardStateChecker& checker, session::InitDataStore& initData,
                                   session::Wallet& wallet, realtime::ServerServices& calls,
                                   ui::IDialogManager& dialogs, ui::ISplashManager& splashes) {
  _checker = &checker;
  _initData = &initData;
  _wallet = &wallet;
  _calls = &calls;
  _dialogManager = &dialogs;
  _splashManager = &splashes;
  _prizeButton->OnButtonClicked.Subscribe(this, &LeaderboardPrizeHandler::HandlePrizes);
}

void LeaderboardPrizeHandler::ShowFirstPrize(const records::HokmLeaderboard& board) {
  const auto* first = core::Extensions::FindBy(board.Prize, 1, &records::LeaderBoardPrizeViewModel::ForRank);
  // Without an entry for rank 1, or with one that lists no prizes, the text is cleared so that an
  // earlier board's prize does not stay.
  if (!first || first->Prizes.empty()) return _prizeInfoText->SetText(QString());
  _prizeInfoText->SetTextWithValueByKey(PrizeKey, localization::GroupedNumber(first->Prizes.front().Data));
}

void LeaderboardPrizeHandler::OfferPrize(const std::optional<records::LLBClaimReward>& earned) {
  SetEarnedCoins(earned ? earned->coins : 0);
  SetOffersPrize(earned && earned->coins >= 0);
}

Task<> LeaderboardPrizeHandler::HandlePrizes() {
  // A second press during the wait ends here, so a prize is not booked twice.
  if (std::exchange(_isClaiming, true)) co_return;
  // Read before the wait, as OfferPrize may change the property while the server answers.
  const int coins = EarnedCoins();
  const auto answer = co_await _calls->ClaimReward();
  _isClaiming = false;

  // An answer without an error is not enough; it must also carry data with IsConsume set.
  if (!answer.HasError() && answer.Data && answer.Data->IsConsume) {
    BookPrize(coins);
  } else {
    _dialogManager->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(
        localization::LocalizationKeys::ServerError_Payment::RequestIsNotValid)));
  }
  OfferPrize(std::nullopt);
  _checker->OnRewardClaimed.Dispatch();
}

// The server has already credited the prize; the wallet only catches up.
void LeaderboardPrizeHandler::BookPrize(int coins) {
  _wallet->AddCurrencyValue(session::CurrencyType::Coin, coins);
  _splashManager->StartSplash(ui::SplashTypes::Coin, coins, ui::NoCap, Token());
  std::erase_if(_initData->User()->UserPrizes,
                [](const auto& prize) { return prize.PrizeLevelType == records::LevelType::LocalLeaderboard; });
}

}  // namespace zelmora::liveops
