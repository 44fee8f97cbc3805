/*
 * Runs the landing page as a small state machine over the choice of modes and the carousel of
 * rooms. Injection stores the services and wires the buttons, `Awake` lays out what the first
 * frame needs, and `Start` goes back to the mode just played and brings the player's state up to
 * date. State changes go through `SetState`, which keeps the visible parts in step and builds the
 * carousel when a state first needs it. The mode buttons go through the pages manager instead of
 * changing the state here.
 */
#include "menu/home/home_page.h"

#include "core/signals/menu_signals.h"
#include "localization/game_localization.h"
#include "menu/home/return_from_table.h"
#include "platform/scene/templates.h"
#include "platform/text/numbers.h"
#include "shop/chest/chest_reward_overlay_page.h"

namespace zelmora::menu {
namespace {

using core::SessionKind;

constexpr double SwipeShareOfWidth = 1. / 30;
/// A slow answer about the events no longer holds the shortcuts back; their buttons then join the shown row.
constexpr auto LongestWaitForEventButtons = 1s;

}  // namespace

void HomePage::Init(session::InitDataStore& initData, session::Wallet& wallet, core::SceneManager& sceneManager,
                    session::IPlayerSegmentationService* segmentation) {
  _initData = &initData;
  _wallet = &wallet;
  _sceneManager = &sceneManager;
  _segmentation = segmentation;
  const auto& bucket = initData.GameInitData()->BucketData;
  using enum records::BucketStateDto;
  // Without a bucket, or with one in another state, the row keeps no room for the cup.
  SetBucketRoom(bucket && (bucket->bucketStateDto == started || bucket->bucketStateDto == ended));

  _onlinePlayButton->OnButtonClicked.Subscribe(this, [this] { _pagesManager->ShowOnlineTables(); });
  _singlePlayButton->OnButtonClicked.Subscribe(this, [this] { _pagesManager->ShowSinglePlayerTables(); });
  _swipeArea->WentDown.Subscribe(this, [this](const PointerEvent&) { _isSwipeTaken = false; });
  _swipeArea->Moved.Subscribe(this, &HomePage::OnPointerMoved);
}

// The bar is filled, and the shortcuts that the player's rank decides are laid out, before the page's first frame,
// which comes before `Start`.
void HomePage::Awake() {
  Page::Awake();
  _leaderboardButton->setVisible(RankedUnlockHelper::IsRankedUnlocked(*_initData, *_wallet));
  const auto& level = _wallet->XpLevel();
  const int wonXp = _sceneManager->SceneChangeDataContainer().GameSceneToMainMenuData.PrizeXP;
  // The bar starts from the amount before the match: with 120 now and 50 won it shows 70. If more
  // was won than the current amount holds, as with 20 and 50, it starts at 0 instead of below.
  _xpBar->SetupXp(level, std::max(level.UserCurrentAmount.value_or(0) - wonXp, 0), false);
  SetLevel(level.LevelTitle);
}

void HomePage::Start() {
  ReturnToPlayedMode();
  RefreshUserState();
  SettleShortcutsAtTheLatest();
}

Task<> HomePage::SettleShortcutsAtTheLatest() {
  co_await Delay(LongestWaitForEventButtons, Token());
  // `Start` does not wait for this. If the events have settled the row within the second, the flag
  // is merely set to true again.
  SettleShortcuts();
}

void HomePage::Show(ui::PageType currentPage, bool withAnimation, int tabNumber, ui::IPageData pageData) {
  // Only a change to this page goes back to the landing state; a call for another page leaves the
  // state as it is. The state is set before the base class shows the page, so the old content is
  // not what comes into view.
  if (currentPage == GetPageType()) EnterLanding();
  Page::Show(currentPage, withAnimation, tabNumber, std::move(pageData));
  core::SignalManager::Get<core::OnPromotionUpdated>().Dispatch();
}

void HomePage::Hide() {
  if (_carousel) _carousel->ResetCurrentTableView();
  Page::Hide();
  core::SignalManager::Get<core::OnPromotionUpdated>().Dispatch();
}

bool HomePage::HasSinglePlayerMode() const {
  // The segmentation service is optional: without it the player is treated as having no choice of
  // modes.
  return _segmentation && _segmentation->IsInSegment(session::PlayerSegmentKeys::OfflineGame);
}

std::vector<records::RoomsDTO> HomePage::Rooms(SessionKind kind) const {
  return RoomsForSession(_initData->GameInitData()->Rooms, kind);
}

void HomePage::EnterLanding() {
  const HomePageState entry = HomePageStatePolicy::GetEntryState(HasSinglePlayerMode());
  if (entry == HomePageState::ModeSelector) {
    _onlinePlayButton->SetInteractable(!Rooms(SessionKind::Online).empty());
    _singlePlayButton->SetInteractable(!Rooms(SessionKind::SinglePlayer).empty());
  } else if (_state != entry) {
    SetTablesContent(SessionKind::Online);
  }
  SetState(entry);
}

void HomePage::SetState(HomePageState state) {
  _state = state;
  if (HomePageStatePolicy::ShowsTables(state)) {
    // `Carousel()` builds the carousel if needed, so in a state that shows tables `_carousel` is
    // not null. The other branch tests the bare pointer, so that nothing is built just to be
    // hidden.
    Carousel().SetActive(true);
  } else if (_carousel) {
    _carousel->SetActive(false);
  }
  _modeSelectorRoot->setVisible(HomePageStatePolicy::ShowsModeSelector(state));
  _landingShortcutsRoot->setVisible(HomePageStatePolicy::ShowsLandingShortcuts(state));
}

bool HomePage::SetTablesContent(SessionKind kind) {
  const auto rooms = Rooms(kind);
  // An empty list leaves the carousel as it was, or unbuilt.
  if (rooms.empty()) return false;
  Carousel().SetTables(rooms, 0, LevelAmount(_initData->User()->UserTrophyLevelInfo, records::LevelMetaType::WinAmount),
                       kind);
  return true;
}

bool HomePage::TryShowTables(SessionKind kind, HomePageState state) {
  // The content is set before the state, so a mode without rooms leaves the page in its present
  // state. The mode check comes first and keeps the single carousel's tables from being replaced.
  if (!HasSinglePlayerMode() || !SetTablesContent(kind)) return false;
  SetState(state);
  return true;
}

void HomePage::ReturnToPlayedMode() {
  const auto* match = MatchJustLeft(*_sceneManager);
  // A friendly match does not lead back to a mode's rooms, and neither does entering the menu from
  // anywhere but a table.
  if (!HasSinglePlayerMode() || !match || match->IsFriendlyMatch) return;
  if (core::PlayRequestRouting::MatchesSession(&match->SelectedRoomDto, SessionKind::SinglePlayer)) {
    _pagesManager->ShowSinglePlayerTables();
  } else if (core::PlayRequestRouting::MatchesSession(&match->SelectedRoomDto, SessionKind::Online)) {
    _pagesManager->ShowOnlineTables();
  }
}

TablesUIController& HomePage::Carousel() {
  if (!_carousel) _carousel = Instantiate<TablesUIController>(u"RoomCarousel"_s, _carouselParent);
  return *_carousel;
}

void HomePage::RefreshUserState() {
  _leaderboardButton->setVisible(RankedUnlockHelper::IsRankedUnlocked(*_initData, *_wallet));
  _xpBar->RefreshUserState();
  if (_carousel) _carousel->RefreshUserState();
  HandlePrizes();
}

void HomePage::SetLevel(const QString& levelText) {
  _xpBar->SetLevel(ParseInt(levelText).value_or(0));
}

void HomePage::HandlePrizes() {
  using enum records::LevelType;
  auto& prizes = _initData->User()->UserPrizes;
  // The chests are picked from a copy because the originals are erased from the user's data below.
  // With no chest the function ends before that, and the other prizes stay.
  auto chests = prizes;
  std::erase_if(chests, [](const auto& prize) { return prize.PrizeLevelType != KingOfTheHill; });
  if (chests.empty()) return;
  const auto* chestPage = _pagesManager->GetOverlayPage(ui::OverlayPageType::ChestReward);
  // Prizes that arrive while the chest page is open stay in the user's data, and the close action
  // below runs this function again to look for them.
  if (chestPage && chestPage->IsActive()) return;
  // Erased before the page is shown, so that the run on closing does not find the same chests
  // again. Local leaderboard prizes go with them, though the page is not given those.
  std::erase_if(prizes, [](const auto& prize) {
    return prize.PrizeLevelType == KingOfTheHill || prize.PrizeLevelType == LocalLeaderboard;
  });
  _pagesManager->ShowOverlayPage(ui::OverlayPageType::ChestReward, 0,
                                 shop::ChestRewardOverlayPage::PageData{.PrizesToShow = std::move(chests),
                                                                        .ShowPageOnClose = ui::PageType::Home,
                                                                        .OncloseAction = [this] { HandlePrizes(); }});
}

void HomePage::OnPointerMoved(const PointerEvent& pointer) {
  // The order matters: a state that shows tables guarantees the carousel, which is dereferenced
  // only after that test. The press position decides, so a swipe may leave the carousel once
  // begun.
  if (_isSwipeTaken || !HomePageStatePolicy::ShowsTables(_state) || !_carousel->Covers(pointer.PressPosition)) return;
  const QPointF distance = pointer.Position - pointer.PressPosition;
  const double across = std::abs(distance.x());
  // On a page 1200 wide the limit is 40: a move of 50 across and 30 down passes, while 50 across
  // and 50 down does not, since the sideways part must be the larger.
  if (across < width() * SwipeShareOfWidth || across <= std::abs(distance.y())) return;

  _isSwipeTaken = true;
  _swipeArea->TakeGesture();
  // The next room lies on the reading side, so a swipe towards the reading start brings it in.
  const bool towardsStart = localization::GameLocalization::IsRtl() ? distance.x() > 0 : distance.x() < 0;
  towardsStart ? _carousel->LoadNextTable() : _carousel->LoadPreviousTable();
}

}  // namespace zelmora::menu
