/*
 * Runs a loop over the prizes in _data. OpenTab stores them, Intro shows a closed chest for the
 * prize with the smallest id, OpenChest reveals its items, and Claim has Consume send it to the
 * server and take it off the list, then goes back to Intro. When no prize is left, Intro leaves
 * through ClosePage.
 */
#include "shop/chest/chest_reward_overlay_page.h"

#include "core/log/logger.h"
#include "core/util/extensions.h"
#include "platform/async/wait.h"
#include "platform/scene/templates.h"
#include "platform/text/numbers.h"
#include "platform/tween/animate.h"
#include "platform/tween/transform.h"
#include "ui/rewards/prize_item_view.h"

namespace zelmora::shop {
namespace {

constexpr auto HeadingDelay = 1s;
constexpr auto HeadingTime = 400ms;
constexpr double HeadingScale = 1.15;
constexpr auto GlowDelay = 300ms;

/// The number in the prize's first item of that kind; 0 when there is none.
int AmountOf(const records::UserPrizeViewModel& prize, records::PrizeMetaTypes kind) {
  const auto* item = core::Extensions::FindBy(prize.PrizeMeta, kind, &records::PrizeMetaViewModel::Type);
  // Data that does not parse as an integer also counts as 0.
  return item ? ParseInt(item->Data).value_or(0) : 0;
}

}  // namespace

void ChestRewardOverlayPage::Init(backend::ClientApiService& api, ui::ISplashManager& splashManager) {
  _clientApiService = &api;
  _splashManager = &splashManager;
  _clickToOpenChestButton->OnButtonClicked.Subscribe(this, &ChestRewardOverlayPage::OpenChest);
  _claimButton->OnButtonClicked.Subscribe(this, &ChestRewardOverlayPage::Claim);
}

void ChestRewardOverlayPage::OpenTab(int tabNumber, ui::IPageData pageData) {
  // Page data of another type, or none, leaves the earlier _data in place.
  if (const auto* data = std::any_cast<PageData>(&pageData)) _data = *data;
  OverlayPage::OpenTab(tabNumber, std::move(pageData));
  Intro();
}

const records::UserPrizeViewModel* ChestRewardOverlayPage::CurrentPrize() const {
  const auto first = std::ranges::min_element(_data.PrizesToShow, {}, &records::UserPrizeViewModel::Id);
  // The pointer leads into _data.PrizesToShow and is good only until that list changes.
  return first == _data.PrizesToShow.end() ? nullptr : &*first;
}

void ChestRewardOverlayPage::Intro() {
  CancelPreviousInitOperation();
  const auto* prize = CurrentPrize();
  if (!prize) return ClosePage();
  _glowParticle->Stop();
  _introParticle->Play();
  _chest->SetSkin(prize->MetaData);
  _carpet->Fly();
  _chest->Close();
  for (QQuickItem* heading : std::as_const(_headings)) {
    // Stops a heading still moving from the previous prize, so that two scalings do not run on it
    // at once.
    Animate(heading).Kill();
    Animate(heading).ScaleTo(HeadingScale, HeadingTime).From(1).SetDelay(HeadingDelay).SetEase(Ease::OutBack);
  }
  SetOpened(false);
  DestroyChildren(_prizeViewParent);
}

Task<> ChestRewardOverlayPage::OpenChest() {
  const auto* prize = CurrentPrize();
  if (!prize) co_return;
  _chest->Open();
  SetOpened(true);
  for (const auto& item : prize->PrizeMeta) {
    const Ref entry = Instantiate<ui::PrizeItemView>(_prizeItemTemplate, _prizeViewParent);
    entry->Setup(item);
    if (entry) entry->FlyToZeroOriginPosFrom(Transform(_chest).WorldPosition());
  }
  co_await Delay(GlowDelay, InitToken());
  _glowParticle->Play();
}

Task<> ChestRewardOverlayPage::Claim() {
  const auto* prize = CurrentPrize();
  // A prize without an id above 0, or without items, is not sent to the server; the page just
  // closes.
  if (!prize || prize->Id <= 0 || prize->PrizeMeta.empty()) co_return ClosePage();
  try {
    // Binds a copy of the prize, since Consume erases the original from the list and still needs
    // its items for the amounts.
    co_await _touchBlock->RunAsync(std::bind_front(&ChestRewardOverlayPage::Consume, this, *prize));
  } catch (const std::exception& failure) {
    // The page stays with the chest open. If the prize was not yet erased, the next press claims
    // it again, and OnClaimedAction runs once more.
    co_return core::Logger::LogError(QString::fromUtf8(failure.what()));
  }
  // The player may have left meanwhile; with the list empty, Intro would then call ClosePage and
  // take them to another page.
  if (IsActive()) Intro();
}

Task<> ChestRewardOverlayPage::Consume(records::UserPrizeViewModel prize, CancellationToken cancel) {
  if (_data.OnClaimedAction) _data.OnClaimedAction();
  // value() throws on an empty answer, which ends the claim before the list, the store or the
  // wallet changes.
  const auto answer = (co_await WithCancellation(_clientApiService->UserPrizeConsumeAsync(prize.Id), cancel)).value();
  std::erase_if(_data.PrizesToShow, [&prize](const auto& waiting) { return waiting.Id == prize.Id; });
  _initData->UpdateUserPrizes(answer.UserNewPrizes);
  if (answer.UserNewTrophyLevel) _initData->UpdateTrophyLevel(*answer.UserNewTrophyLevel);
  if (answer.UserNewXpLevel) _wallet->SetCurrencyValue(session::CurrencyType::Xp, *answer.UserNewXpLevel);

  // The answer carries the new trophies, but no coin balance.
  const int coins = AmountOf(prize, records::PrizeMetaTypes::Coin);
  if (coins > 0) _wallet->AddCurrencyValue(session::CurrencyType::Coin, coins);
  _splashManager->StartSplash(ui::SplashTypes::Coin, coins, ui::NoCap, Token());
  _splashManager->StartSplash(ui::SplashTypes::Trophy, AmountOf(prize, records::PrizeMetaTypes::Trophy), ui::NoCap,
                              Token());
}

void ChestRewardOverlayPage::ClosePage() {
  // A copy, because the action may open this page again with other data.
  const auto onClose = _data.OncloseAction;
  if (_data.ShowOverlayPageOnClose && !_data.ShowPageOnClose) {
    _pagesManager->ShowOverlayPage(*_data.ShowOverlayPageOnClose);
  } else {
    _pagesManager->ShowPage(_data.ShowPageOnClose.value_or(ui::PageType::Home), false);
  }
  if (onClose) onClose();
}

}  // namespace zelmora::shop
