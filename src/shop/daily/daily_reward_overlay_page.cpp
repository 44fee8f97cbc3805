/*
 * Runs the daily card game from the deal to the payout. Deal fixes the order of suits beforehand,
 * and each tap in OnCardClicked reveals the next one until the sequence is empty. CheckForPrize
 * then has the server consume the reward, and Consume books the coins before Collect animates the
 * winning cards. After that the table is cleared and the page goes Home; a failed call leads to a
 * fresh deal instead. The cards, the sequence and the reward record outlive a closing of the page,
 * which lets a game continue.
 */
#include "shop/daily/daily_reward_overlay_page.h"

#include "core/log/logger.h"
#include "core/signals/menu_signals.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/numbers/number_texts.h"
#include "platform/async/wait.h"
#include "platform/scene/templates.h"
#include "platform/tween/animate.h"
#include "platform/tween/transform.h"
#include "shop/daily/daily_reward_winner_suit_sequencer.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::shop {
namespace {

constexpr auto InfoKey = "Page/DailyReward/Info"_L1;
constexpr auto WonKey = "Page/DailyReward/Won"_L1;

constexpr auto LastFlipTime = 400ms;
constexpr auto FlightTime = 450ms;
constexpr auto TimeBetweenFlights = 70ms;
constexpr auto StayAfterReward = 1500ms;
// The winners land fanned out around the collect point, so that every card of the winning suit stays in sight.
constexpr double FanStep = 205;  // canvas units between two neighbours
constexpr double FanTurn = 6;    // degrees between two neighbours
constexpr auto PunchTime = 500ms;

}  // namespace

void DailyRewardOverlayPage::Init(backend::ClientApiService& api, ui::ISplashManager& splashManager) {
  _clientApiService = &api;
  _splashManager = &splashManager;
  // The record is shared with the init data, so the changes made in Consume show up there too.
  _userDailyReward = _initData->GameInitData()->UserDailyReward;
  _infoButton->OnButtonClicked.Subscribe(this, &DailyRewardOverlayPage::ShowInfo);
  localization::GameLocalization::LanguageChanged().Subscribe(this, [this](auto) { ShowWonText(); });
}

void DailyRewardOverlayPage::OpenTab(int tabNumber, ui::IPageData pageData) {
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  // Deal and PrizeOf dereference the record, so the page must not go on without it.
  if (!_userDailyReward) return RequestHidePage();
  // Cards on the table mean a game left half-way, which keeps its sequence and its turned cards.
  if (_cards.empty()) Deal();
}

void DailyRewardOverlayPage::Deal() {
  using enum records::DailySuit;
  // ShowInfo reads these prizes by index, so the order must stay hearts, diamonds, clubs, spades.
  SetSuitPrizes({PrizeOf(Hearts), PrizeOf(Diamonds), PrizeOf(Clubs), PrizeOf(Spades)});
  _dailySuitsSequence = DailyRewardWinnerSuitSequencer::GetRandomCardSequenceToWinSuit(_userDailyReward->UserReward);
  // Nine cards are dealt whatever the length of the sequence. With five suits in it, four cards
  // stay face down.
  while (std::ssize(_cards) < DailyRewardWinnerSuitSequencer::MostCards) {
    _cards.emplace_back(Instantiate<DailyRewardCardItem>(_cardTemplate, _itemsParent))
        ->OnClicked.Subscribe(this, &DailyRewardOverlayPage::OnCardClicked);
  }
  RebuildAllRects();
}

void DailyRewardOverlayPage::ResetCards() {
  // The list is emptied before the cards are destroyed, so it never holds a dead card. The suit
  // sequence needs no clearing, as it has run out by the time CheckForPrize calls this.
  for (auto* card : std::exchange(_cards, {})) card->Destroy();
  _prizingCards.clear();
  _wonCoins.reset();
  SetCollecting(false);
}

int DailyRewardOverlayPage::PrizeOf(records::DailySuit suit) const {
  const auto* reward =
      core::Extensions::FindBy(_userDailyReward->DailySuitRewards, suit, &records::DailySuitReward::DailySuit);
  // A suit that the server lists no prize for counts as 0.
  return reward ? reward->Prize : 0;
}

void DailyRewardOverlayPage::OnCardClicked(DailyRewardCardItem* card) {
  // Once the last suit is out, taps on the remaining cards have no effect.
  if (_dailySuitsSequence.empty()) return;
  // The suit depends on the order of the taps and not on which card is tapped.
  const records::DailySuit suit = _dailySuitsSequence.front();
  card->ShowFrontView(true, suit, PrizeOf(suit));
  // Compared before the erase, since back() needs a sequence that is not empty. For hearts, clubs,
  // hearts, hearts, the first, third and fourth cards are collected.
  if (suit == _dailySuitsSequence.back()) _prizingCards.push_back(card);
  _dailySuitsSequence.erase(_dailySuitsSequence.begin());
  if (_dailySuitsSequence.empty()) CheckForPrize();
}

Task<> DailyRewardOverlayPage::CheckForPrize() {
  // Covers both 200ms halves of the last card's turn.
  co_await Delay(LastFlipTime, Token());
  if (!co_await TryConsume()) {
    ResetCards();
    co_return Deal();
  }
  co_await Collect();
  co_await Delay(StayAfterReward, Token());
  ResetCards();
  // A player who has left the page during the waits is not pulled away to Home.
  if (IsActive()) _pagesManager->ShowPage(ui::PageType::Home);
}

Task<bool> DailyRewardOverlayPage::TryConsume() {
  try {
    co_return co_await _touchBlock->RunAsync(std::bind_front(&DailyRewardOverlayPage::Consume, this));
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    co_return false;
  }
}

Task<> DailyRewardOverlayPage::Consume(CancellationToken cancel) {
  // A missing result makes value() throw before anything is booked, and TryConsume turns that into
  // false.
  const auto result = (co_await WithCancellation(_clientApiService->ConsumeDailyRewardAsync(), cancel)).value();
  // Booked before the cards fly: the player may be at a table by the time they land.
  _wallet->AddCurrencyValue(session::CurrencyType::Coin, _prizingCards.front()->Reward(), u"DailyReward"_s);
  // Prepares the next game: Deal takes its winner from UserReward.
  _userDailyReward->NextAvailableTime = result.NextAvailableTime;
  _userDailyReward->UserReward = result.UserReward;
  core::SignalManager::Get<core::OnDailyRewardRecievedSignal>().Dispatch(result);
}

Task<> DailyRewardOverlayPage::Collect() {
  // The prize belongs to the suit, not to each card, so the three winners pay it once.
  _wonCoins = _prizingCards.front()->Reward();
  ShowWonText();
  SetCollecting(true);
  for (auto* card : _cards) card->SetClickable(false);
  auto delay = 0ms;
  // Three winners give a middle of 1 and sides of -1, 0 and 1. They land 205 units left, in the
  // centre and 205 units right, turned by 6, 0 and -6 degrees.
  const double middle = static_cast<double>(std::ssize(_prizingCards) - 1) / 2;
  for (std::size_t at = 0; at < _prizingCards.size(); ++at) {
    auto* card = _prizingCards[at];
    const double side = static_cast<double>(at) - middle;
    // Grows before use, so three cards set off after 70, 140 and 210ms.
    delay += TimeBetweenFlights;
    // Each lands over the one before, and only the front one's coins are left whole.
    card->SetFigureShown(card == _prizingCards.back());
    // Not awaited, so that the flights overlap.
    card->CollectAct(Transform(_collectPoint).WorldPosition() + QPointF(side * FanStep, 0), FlightTime, delay);
    // CollectAct spends PunchTime on its leap before it moves, so the turn waits as long to keep
    // step with the flight.
    Animate(card).RotateTo(-side * FanTurn, FlightTime).SetDelay(PunchTime + delay).SetEase(Ease::InOutCubic);
  }
  // With three cards this is 450 + 3 * 210 = 1080ms, rounded up to 2s. The last card lands after
  // about 500 + 210 + 450 = 1160ms, so the splash starts when all are down.
  co_await Delay(std::chrono::ceil<std::chrono::seconds>(FlightTime + delay * std::ssize(_prizingCards)), Token());
  _splashManager->StartSplash(ui::SplashTypes::Coin, _prizingCards.front()->Reward(), ui::NoCap, Token());
}

void DailyRewardOverlayPage::ShowWonText() {
  // A change of language can come while nothing is won, and then there is no text to renew.
  if (_wonCoins) SetWonText(localization::GameLocalization::Translate(WonKey, localization::GroupedNumber(*_wonCoins)));
}

void DailyRewardOverlayPage::ShowInfo() {
  _dialogManager->ShowDialog(ui::MessageBoxRequest(localization::GameLocalization::Translate(
      InfoKey, localization::GroupedNumber(_suitPrizes[0]), localization::GroupedNumber(_suitPrizes[1]),
      localization::GroupedNumber(_suitPrizes[2]), localization::GroupedNumber(_suitPrizes[3]))));
}

}  // namespace zelmora::shop
