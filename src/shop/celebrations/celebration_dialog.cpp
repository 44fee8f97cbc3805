/*
 * Shows the first of the waiting records and claims it when the button is pressed. Celebrate draws
 * that record, Claim asks the server, credits the prizes locally, drops the record and then either
 * draws the next one or closes the dialog. The records are shared pointers, and the callbacks tell
 * the dialog's opener which of them are done, so that it can keep its own list in step.
 */
#include "shop/celebrations/celebration_dialog.h"

#include "core/signals/menu_signals.h"
#include "core/util/extensions.h"
#include "localization/game_localization.h"
#include "localization/numbers/number_texts.h"
#include "platform/scene/templates.h"
#include "platform/text/numbers.h"
#include "session/levels/level_config_handlers.h"
#include "shop/badges/badge_animators.h"
#include "shop/celebrations/celebration_data.h"

namespace zelmora::shop {
namespace {

constexpr auto SpecialEffectDelay = 1s;
constexpr auto LeagueNameKey = "Celebration/RankUp/League"_L1;

}  // namespace

void CelebrationDialog::Init(ui::IDialogManager& dialogManager, realtime::ServerServices* calls,
                             session::ILeaguesIconContainer& leagueIcons, session::InitDataStore& initData,
                             session::Wallet& wallet, ui::ISplashManager& splashManager) {
  _dialogManager = &dialogManager;
  _serverServices = calls;
  _leaguesIconContainer = &leagueIcons;
  _initData = &initData;
  _wallet = &wallet;
  _splashManager = &splashManager;
  _claimButton->OnButtonClicked.Subscribe(this, &CelebrationDialog::OnClaimButton);
  // Whatever closes it, a level that waits for one of its pages is not to wait any longer.
  OnDialogClosed.Subscribe(this,
                           [](ui::Dialog*) { core::SignalManager::Get<core::OnCelebrationClosedSignal>().Dispatch(); });
}

Task<> CelebrationDialog::OnBeforeShow(ui::IBeforeShowData data) {
  // The data is moved into the base call, so it can be fetched with RequireData only afterwards.
  co_await Dialog::OnBeforeShow(std::move(data));
  _data = RequireData<CelebrationPanelShowData>();
  Celebrate();
}

// Runs once for each record, so it first clears the prize rows and the effect of the one before.
// With no records it leaves the dialog as it is.
void CelebrationDialog::Celebrate() {
  if (_data.CelebrateDto.empty()) return;
  DestroyChildren(_rewardsParent);
  DestroyChildren(_specialEffectParent);
  const records::CelebrateDto& record = *_data.CelebrateDto.front();
  _artWork->SetImage(CelebrationData::GetArtWork(record.celebrationReason));
  SetSpecialEffect(record.celebrationReason);
  _header->SetTextByKey(record.tittle);
  for (const auto& prize : record.celebrateMetas) {
    const auto* currency = _wallet->GetCurrencyData(prize.icon);
    // A prize that the wallet or the icon table does not know gets no row, but it is still part of
    // the group that is claimed.
    if (!currency || !CelebrationData::DoesIconExist(prize.icon)) continue;
    // A missing amount leaves the text empty, while an amount of 0 is written out.
    const QString amount = prize.amount ? localization::GroupedNumber(*prize.amount) : QString();
    Instantiate(u"CelebrationPrizeItem"_s, _rewardsParent, {{u"icon"_s, currency->icon}, {u"text"_s, amount}});
  }
}

// A record does not say which level or league was reached, so the effects show the player's present one.
void CelebrationDialog::SetSpecialEffect(records::CelebrationReasonType reason) {
  if (reason == records::CelebrationReasonType::LevelUp) {
    // Sent before the level is checked, so listeners hear of the celebration even when no effect
    // can be shown.
    core::SignalManager::Get<core::OnLevelUpCelebratedSignal>().Dispatch();
    const auto level = ParseInt(_wallet->XpLevel().LevelTitle);
    // Covers a title that is no number as well as a level below 1. Level 1 is shown as a change
    // from 0 to 1.
    if (level.value_or(0) < 1) return;
    Instantiate<LevelUpAnimator>(u"LevelUpEffect"_s, _specialEffectParent)
        ->AnimateLevel(*level - 1, *level, SpecialEffectDelay);
  } else if (reason == records::CelebrationReasonType::RankUp) {
    using namespace session::TrophyLevelConfigHandler;
    const int trophies = _wallet->Balance(session::CurrencyType::Trophy);
    // This may find no league; then the name stays empty and LeagueIcon falls back to the trophy.
    const auto league = GetTrophyLevel(GetLeagueLevelBaseOnTrophy(trophies));
    // The shield alone would leave the player to tell the league by its colour.
    const QString name = league ? localization::GameLocalization::Translate(
                                      LeagueNameKey, localization::GameLocalization::Translate(league->title))
                                : QString();
    Instantiate<RankAnimator>(u"RankUpEffect"_s, _specialEffectParent, {{u"leagueName"_s, name}})
        ->AnimateRank(LeagueIcon(GetPreviousLeagueLevelBaseOnTrophy(trophies)), LeagueIcon(league), SpecialEffectDelay);
  }
}

// The league's Asset entry holds in its Amount the key to the badge. If the league, the entry or
// the badge is missing, the general trophy icon is used.
QString CelebrationDialog::LeagueIcon(const std::optional<records::LevelDTO>& league) const {
  const auto* asset =
      league ? core::Extensions::FindBy(league->Lvl_meta_casted, records::LevelMetaType::Asset, &records::LvlMeta::Type)
             : nullptr;
  const auto* badge = asset ? _leaguesIconContainer->GetCelebrateLeagueData(asset->Amount) : nullptr;
  return badge ? badge->Icon : u"common/trophy"_s;
}

void CelebrationDialog::OnClaimButton() {
  // A press during a running claim is ignored, so the same record is not sent twice.
  if (_claim.IsDone() && !_data.CelebrateDto.empty()) _claim = Claim(_data.CelebrateDto.front());
}

// It runs to its end even when another dialog takes this one's place, because the server has paid by then.
Task<> CelebrationDialog::Claim(CelebrationRecord record) {
  // After a refusal nothing is credited and the record stays in front, so the button can try it
  // again.
  if (!co_await ClaimPrizeGroup(_serverServices, _dialogManager, record->prizeGroupId)) co_return;
  for (const auto& prize : record->celebrateMetas) AddPrize(prize.prizeType, prize.amount.value_or(0));
  // Compares pointers, not contents, so another record with equal prizes stays in the list.
  std::erase(_data.CelebrateDto, record);
  // Must come before the callback for all items: CelebrationHandler removes the record from its
  // list here, and its next run reads that list.
  if (_data.AfterClaimedAnItemCallBack) _data.AfterClaimedAnItemCallBack(record);
  if (_data.CelebrateDto.empty()) {
    Close();
    if (_data.AfterClaimedAllItemsCallBack) _data.AfterClaimedAllItemsCallBack();
  } else if (!IsClosed()) {
    Celebrate();
  }
}

// Trophies are added to the init data and coins to the wallet, each with its splash. Other prize
// types change nothing here.
void CelebrationDialog::AddPrize(records::CelebrationPrizeType type, int amount) {
  if (type == records::CelebrationPrizeType::Trophy) {
    _splashManager->StartSplash(ui::SplashTypes::Trophy, amount);
    _initData->AddCurrentTrophy(amount);
  } else if (type == records::CelebrationPrizeType::Coin) {
    _splashManager->StartSplash(ui::SplashTypes::Coin, amount);
    _wallet->AddCurrencyValue(session::CurrencyType::Coin, amount, u"Celebration"_s);
  }
}

}  // namespace zelmora::shop
