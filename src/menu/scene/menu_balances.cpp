/*
 * Brings the header's counters and the home page's level bar from older figures to the wallet's,
 * so that the player sees what changed. After a match, SetInitData starts from the balances
 * without the winnings, and HoldLevelLeft may keep the bar on the level before. A refresh takes a
 * snapshot, replaces the user and plays the way to a second snapshot. Two members link these
 * paths: _currencyAnimationTask, which a refresh waits for, and _isLevelHeld, which marks a bar
 * that still has to be released.
 */
#include "menu/scene/menu_balances.h"

#include <algorithm>

#include "core/signals/menu_signals.h"
#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "session/levels/current_level_calculator.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/init_params.h"
#include "shop/celebrations/celebration_records.h"
#include "ui/avatars/shown_name.h"

namespace zelmora::menu {
namespace {

// One pause precedes each of the three currencies and LastFlightTime follows them, so the whole
// run takes 3 * 1000 + 1250 = 4250 ms.
constexpr auto TimeBetweenFlights = 1000ms;
constexpr auto LastFlightTime = 1250ms;

}  // namespace

// XP is left out, since it has no flight and is compared separately.
bool BalanceSnapshot::HasCurrencyChanges(const BalanceSnapshot& other) const {
  return Coin != other.Coin || Chip != other.Chip || Trophy != other.Trophy;
}

// Compares what the bar shows apart from the XP amount, so a level whose bounds changed is noticed
// even when the XP did not.
bool BalanceSnapshot::HasXpPresentationChanges(const BalanceSnapshot& other) const {
  const auto shown = [](const records::UserLevelViewModel& level) {
    return std::tie(level.LevelId, level.LevelTitle, level.LevelBottomAmount, level.LevelTopAmount);
  };
  return shown(XpLevel) != shown(other.XpLevel);
}

void MenuBalances::Init(session::InitDataStore& initData, session::Wallet& wallet, MainMenuHeader& header,
                        HomePage& homePage, const core::SceneManager& scenes, ui::ISplashManager& splash,
                        ui::ITouchBlock& touchBlock, backend::ClientApiService& api,
                        core::IMultiBuildConfig& buildConfig, core::IRegionDetection& region,
                        session::IPlayerSegmentationStateWriter& segments) {
  _initData = &initData;
  _wallet = &wallet;
  _header = &header;
  _homePage = &homePage;
  _scenes = &scenes;
  _splash = &splash;
  _touchBlock = &touchBlock;
  _api = &api;
  _buildConfig = &buildConfig;
  _region = &region;
  _segments = &segments;
}

BalanceSnapshot MenuBalances::CaptureWalletBalances() const {
  using session::CurrencyType;
  return {.Coin = _wallet->Balance(CurrencyType::Coin),
          .Chip = _wallet->Balance(CurrencyType::Chip),
          .Trophy = _wallet->Balance(CurrencyType::Trophy),
          .XpLevel = _wallet->XpLevel()};
}

// The cap follows the wallet's present level, even where an older chip balance is being shown.
int MenuBalances::ChipCap() const {
  const int levelId = _wallet->XpLevel().LevelId;
  return session::XpLevelConfigHandler::GetShownChipCap(levelId);
}

void MenuBalances::RefreshAvatarView() {
  const auto user = _initData->User();
  const int league = _initData->GetCurrentLeagueIndex();
  _header->SetLeagueIndex(league);
  _header->Avatar().Init(user->EquiptedItems.avatar, ui::ShownName(user->name, user->user_id),
                         _wallet->XpLevel().LevelTitle, league);
}

void MenuBalances::SetCurrencyViews(const BalanceSnapshot& balances) {
  _homePage->XpBar().TrophyViewManager()->UpdateValue(balances.Trophy);
  _header->CoinStatViewManager()->UpdateValue(balances.Coin);
  _header->ChipStatViewManager()->UpdateValue(balances.Chip, ChipCap());
}

void MenuBalances::SyncCoinVisualWithWallet() {
  _header->CoinStatViewManager()->UpdateValue(_wallet->Balance(session::CurrencyType::Coin));
}

void MenuBalances::SetInitData() {
  RefreshAvatarView();
  const BalanceSnapshot current = CaptureWalletBalances();
  // The wallet already holds the winnings, so the start is found by taking them off: 1200 coins
  // with a prize of 200 start at 1000, and 200 fly in. A negative WonTrophy raises the start
  // instead, and that counter then goes down.
  BalanceSnapshot start = current;
  const auto& scenes = *_scenes;
  const auto& result = scenes.SceneChangeDataContainer().GameSceneToMainMenuData;
  if (scenes.GetPreviousScene() != core::Scenes::Intro && result.MatchFinishedSuccessfully) {
    start.Coin -= result.PrizeCoin;
    start.Chip -= result.PrizeChip;
    start.Trophy -= result.WonTrophy;
  }
  // The counters must show the start before the flights begin; without a match, start and current
  // are equal and no task is made.
  SetCurrencyViews(start);
  if (start.HasCurrencyChanges(current)) _currencyAnimationTask = AnimateCurrencyChanges(start, current);
}

void MenuBalances::HoldLevelLeft() {
  const auto& result = _scenes->SceneChangeDataContainer().GameSceneToMainMenuData;
  if (_scenes->GetPreviousScene() == core::Scenes::Intro || !result.MatchFinishedSuccessfully) return;
  const auto& reached = _wallet->XpLevel();
  // The wallet's XP includes the prize: 1050 with a PrizeXP of 100 gives 950 before the match. A
  // missing amount counts as 0, and the result does not go below 0.
  const int xpBefore = std::max(reached.UserCurrentAmount.value_or(0) - result.PrizeXP, 0);
  const auto left = session::CurrentLevelCalculator::FindLevelInfoBasedOnAmount(
      session::XpLevelConfigHandler::XpLevelsConfig(), xpBefore);
  const auto& waiting = _initData->GameInitData()->CelebrateDtos;
  // Only a celebration dialog shows the level; a record that none shows holds nothing back.
  const bool isCelebrated = std::ranges::any_of(waiting, [](const shop::CelebrationRecord& record) {
    return shop::IsShownAs(record, records::CelebrationType::Consumable) &&
           record->celebrationReason == records::CelebrationReasonType::LevelUp;
  });
  // Nothing is held when no level was found for the earlier XP, when the level is the same, or
  // when no level-up celebration waits to release the bar.
  if (left.LevelId == 0 || left.LevelId == reached.LevelId || !isCelebrated) return;
  // The bar fills the level that was left to its top, and waits there for the celebration.
  records::UserLevelViewModel filled = left;
  // If the level left ends at 1000, the bar fills from 950 to 1000 rather than to the wallet's
  // 1050, which belongs to the next level.
  filled.UserCurrentAmount = left.LevelTopAmount;
  ShowLevel(filled, xpBefore);
  _isLevelHeld = true;
  // The level-up page lets it go, and so does a celebration that ends without that page: a failed claim's message
  // takes its place and the run starts no other, so the level reached would otherwise never show.
  core::SignalManager::Get<core::OnLevelUpCelebratedSignal>().AddListener(this, &MenuBalances::ShowReachedLevel);
  core::SignalManager::Get<core::OnCelebrationClosedSignal>().AddListener(this, &MenuBalances::ShowReachedLevel);
}

void MenuBalances::ShowReachedLevel() {
  // Both signals and the menu's start sequence may call this. The first call clears the flag and
  // shows the level; later ones do nothing, so the bar does not fill twice.
  if (!std::exchange(_isLevelHeld, false)) return;
  const auto& reached = _wallet->XpLevel();
  // The full bar of the old level gives way to the new level's bottom: with bounds from 1000 and
  // 1050 XP it fills from 1000 to 1050.
  ShowLevel(reached, reached.LevelBottomAmount.value_or(0));
}

// The bar, the home page and the avatar change together here, so they agree on the level while it
// is held and after.
void MenuBalances::ShowLevel(const records::UserLevelViewModel& level, int xpBefore) {
  _homePage->XpBar().SetupXp(level, xpBefore, true);
  _homePage->SetLevel(level.LevelTitle);
  _header->Avatar().SetXpLevel(level.LevelTitle);
}

// The snapshots are taken by value because the coroutine goes on after its caller has returned and
// the caller's locals are gone.
Task<> MenuBalances::AnimateCurrencyChanges(BalanceSnapshot previous, BalanceSnapshot current) {
  using ui::SplashTypes;
  co_await Delay(TimeBetweenFlights, Token());
  AnimateCurrencyChange(SplashTypes::Coin, *_header->CoinStatViewManager(), previous.Coin, current.Coin, ui::NoCap);
  co_await Delay(TimeBetweenFlights, Token());
  AnimateCurrencyChange(SplashTypes::Trophy, *_homePage->XpBar().TrophyViewManager(), previous.Trophy, current.Trophy,
                        ui::NoCap);
  co_await Delay(TimeBetweenFlights, Token());
  AnimateCurrencyChange(SplashTypes::Chip, *_header->ChipStatViewManager(), previous.Chip, current.Chip, ChipCap());
  // Keeps the task unfinished while the last flight is on its way, for the sake of a refresh that
  // waits on it.
  co_await Delay(LastFlightTime, Token());
}

void MenuBalances::AnimateCurrencyChange(ui::SplashTypes type, ui::IStatViewManager& counter, int previous, int current,
                                         int cap) {
  // A gain is left to the splash, which gets the difference and the cap. A loss has no flight:
  // from 500 to 420 the counter is told to decrease by 80 and then set to 420. Equal values do
  // nothing.
  if (current > previous) {
    _splash->StartSplash(type, current - previous, cap, Token());
  } else if (current < previous) {
    counter.Decrease(previous - current);
    counter.UpdateValue(current, cap);
  }
}

Task<> MenuBalances::RefreshGameStateThroughInitialization() {
  // A call during a running refresh shares its task instead of sending a second request; once that
  // is done, the next call starts afresh.
  if (_gameStateRefreshTask.IsDone()) _gameStateRefreshTask = RefreshGameState();
  return _gameStateRefreshTask;
}

Task<> MenuBalances::RefreshGameState() {
  // The refresh sets the counters back to a snapshot and may start new flights, which would
  // collide with those still under way.
  co_await WithCancellation(_currencyAnimationTask, Token());
  const bool completed = co_await _touchBlock->RunAsync(
      std::bind_front(&MenuBalances::RefreshWhileInputIsBlocked, this),
      localization::GameLocalization::Translate(localization::LocalizationKeys::Alert::PleaseWait));
  // Turns an unfinished run into an exception, so that a waiting caller does not take the old
  // state for a refreshed one.
  if (!completed) throw OperationCanceled();
}

Task<> MenuBalances::RefreshWhileInputIsBlocked(CancellationToken blockerCancel) {
  // Either the touch block or the end of this object can cancel the request.
  const CancellationSource cancel(blockerCancel, Token());
  auto& api = *_api;
  const auto request = session::MakeGameInitParams(api.Broker().UserId(), *_buildConfig, _region->Region());
  const auto answer = co_await WithCancellation(api.GetGameInitDataAsync(request), cancel.Token());
  // The answer is checked before anything is stored, so an incomplete one leaves the user, the
  // wallet and the views as they were.
  if (!answer.User || !answer.User->UserXPLevelInfo) {
    throw std::runtime_error("The refreshed initialization response does not contain XP data.");
  }

  // Must be taken before the store gets the new user; afterwards the old figures are gone and
  // there would be no difference to play.
  const BalanceSnapshot previous = CaptureWalletBalances();
  _initData->RefreshUser(answer);
  _segments->Replace(answer.User->SegmentationTypes);
  _initData->InjectCurrencies();
  RefreshAvatarView();
  _homePage->RefreshUserState();
  PresentRefreshedBalances(previous, CaptureWalletBalances());
}

void MenuBalances::PresentRefreshedBalances(const BalanceSnapshot& previous, const BalanceSnapshot& current) {
  // A bar held on the level that was left shows the wallet's level from here on, even where the XP is unchanged.
  const bool wasHeld = std::exchange(_isLevelHeld, false);
  // The counters start from the old figures, and the animation at the end carries them to the new
  // ones.
  SetCurrencyViews(previous);
  // Changed XP fills the bar from the old amount. With the same XP, say 300 before and after, but
  // a level top moved from 500 to 600, the bar is redrawn without filling; if nothing shown
  // differs and no level was held, it is left alone.
  if (previous.Xp() != current.Xp()) {
    _homePage->XpBar().SetupXp(current.XpLevel, previous.Xp(), true);
  } else if (wasHeld || previous.HasXpPresentationChanges(current)) {
    _homePage->XpBar().SetXpWithoutAnimation(current.XpLevel);
  }
  _homePage->SetLevel(current.XpLevel.LevelTitle);
  if (previous.HasCurrencyChanges(current)) _currencyAnimationTask = AnimateCurrencyChanges(previous, current);
}

}  // namespace zelmora::menu
