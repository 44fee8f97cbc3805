/*
 * Turns a level and a total of experience points into the bar's text and fill, at once or by
 * counting up. `SetupXp` and `SetXpWithoutAnimation` both stop a running count, draw through
 * `ShowProgress` and then call `RefreshUserState`, which settles the trophy button and the gift.
 * Amounts are totals over all levels, and the helpers above turn them into points within one
 * level.
 */
#include "menu/xp/xp_bar.h"

#include "localization/numbers/number_texts.h"
#include "menu/rooms/room_rules.h"
#include "menu/xp/level_prizes.h"
#include "session/levels/current_level_calculator.h"
#include "session/levels/level_config_handlers.h"

namespace zelmora::menu {
namespace {

constexpr auto CountDelay = 200ms;
constexpr auto CountDelayAfterMatch = 1200ms;
constexpr auto CountTime = 1s;

// At least 1, so that it can be divided by even when the level has no top or its bounds are equal.
// A level from 100 to 199 gives 99.
double RangeOf(const records::UserLevelViewModel& level) {
  return std::max<double>(1,
                          static_cast<double>(level.LevelTopAmount.value_or(1)) - level.LevelBottomAmount.value_or(0));
}

std::vector<records::PrizeMetaViewModel> PrizesOfNextLevel(const records::UserLevelViewModel& level) {
  // A level without a top has no next one, hence no prizes. For a top of 199 the level that holds
  // 200 is looked up.
  if (!level.LevelTopAmount) return {};
  const auto& levels = session::XpLevelConfigHandler::XpLevelsConfig();
  return session::CurrentLevelCalculator::FindLevelInfoBasedOnAmount(levels, *level.LevelTopAmount + 1).PrizeMetaData;
}

double PointsWithin(const records::UserLevelViewModel& level, double totalXp) {
  // A total from an earlier level is held at 0: with a bottom of 100, a total of 80 gives 0, so a
  // count after a level-up starts at the new level's beginning.
  return std::clamp<double>(totalXp - level.LevelBottomAmount.value_or(0), 0, RangeOf(level));
}

}  // namespace

void XPBar::Init(session::InitDataStore& initData, core::SceneManager& sceneManager, session::Wallet& wallet) {
  _initData = &initData;
  _sceneManager = &sceneManager;
  _wallet = &wallet;
}

void XPBar::RefreshUserState() {
  _trophyButton->SetInteractable(RankedUnlockHelper::IsRankedUnlocked(*_initData, *_wallet));
  SetHasPrize(NextLevelPrize(*_initData->User()).has_value());
  // While a prize waits to be claimed, the preview of the next level's prizes gives way to it.
  if (HasPrize()) return _nextLevelGift->Hide();
  _nextLevelGift->Init(PrizesOfNextLevel(_wallet->XpLevel()));
}

void XPBar::ShowProgress(double points, double range) {
  // The text is rounded to whole points, while the fill keeps the fraction and moves smoothly.
  _xpProgressText->SetText(localization::OutOf(localization::GroupedNumber(std::llround(points)),
                                               localization::GroupedNumber(std::llround(range))));
  SetFill(points / range);
}

void XPBar::SetXpWithoutAnimation(const records::UserLevelViewModel& level) {
  // A count still running would go on overwriting the values set here.
  _count.Kill();
  ShowProgress(PointsWithin(level, level.UserCurrentAmount.value_or(0)), RangeOf(level));
  RefreshUserState();
}

void XPBar::SetupXp(const records::UserLevelViewModel& level, int previousXp, bool forceGameReturnAnimation) {
  _count.Kill();
  // Both bounds of a level are inclusive, so the next one begins a point past the top.
  const double range = RangeOf(level) + 1;
  // From 120 to 150 in a level of 100 to 199, `from` is 20, `to` is 50 and `range` is 100, so the
  // fill goes from 0.2 to 0.5.
  const double from = PointsWithin(level, previousXp);
  const double to = PointsWithin(level, level.UserCurrentAmount.value_or(0));
  // Coming from any scene but the intro counts as coming from a game, unless the caller forces it
  // anyway.
  const bool fromGame = forceGameReturnAnimation || _sceneManager->GetPreviousScene() != core::Scenes::Intro;
  ShowProgress(fromGame ? from : to, range);
  SetFill(from / range);
  RefreshUserState();
  if (from == to) return;
  _count = TweenNumber(this, from, to, CountTime, [this, range](double points) {
             ShowProgress(points, range);
           }).SetDelay(fromGame ? CountDelayAfterMatch : CountDelay);
}

}  // namespace zelmora::menu
