/*
 * Decides when the menu may open a dialog unasked, and opens notices, promotions, the rating
 * request and the daily reward reminder. Each flow passes UntilTheLobbyIsFree before its first
 * dialog, requests the dialog as a stacked one and hands its type to Prompted, so that later
 * prompts can recognise it and stack over it. Whether a notice, a rating or the reminder is still
 * due is tested again after that wait. Init must run first, since the other methods use its
 * pointers unchecked.
 */
#include "menu/scene/menu_prompts.h"

#include "core/prefs/prefs.h"
#include "core/time/time_handler.h"
#include "localization/game_localization.h"
#include "platform/async/wait.h"
#include "platform/scene/stage.h"
#include "shop/prompts/prompt_data.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/navigation/navigation_signals.h"

namespace zelmora::menu {
namespace {

constexpr int WinsBetweenRatingPrompts = 3;

bool IsShownOnceEver(const records::NoticeDto& notice) {
  return notice.show_frequency == 0;
}

// One such button is enough for IsDue to leave the whole notice out.
bool AsksForUpdate(const records::Button& button) {
  using enum records::ButtonBehaviour;
  return button.behaviour == ForceUpdate || button.behaviour == MinorUpdate;
}

ui::ShowDialogRequest Stacked(ui::DialogType type, ui::IBeforeShowData data = {}) {
  return {.Type = type, .DialogShow = ui::DialogShow::STACK, .BeforeShowData = std::move(data)};
}

}  // namespace

void MenuPrompts::Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager, PagesManager& pagesManager,
                       core::SceneManager& sceneManager, MenuMemory& memory, MenuBalances& balances,
                       ui::ISplashManager& splash) {
  _initData = &initData;
  _dialogManager = &dialogManager;
  _pagesManager = &pagesManager;
  _sceneManager = &sceneManager;
  _memory = &memory;
  _balances = &balances;
  _splash = &splash;
  core::SignalManager::Get<ui::OnOpenOverlayPageSignal>().AddListener(
      this, [this](ui::OverlayPageType, int, const ui::IPageData&, std::optional<ui::OverlayPageType>, bool) {
        KeepDialogsForTheLobby();
      });
}

Task<> MenuPrompts::UntilTheLobbyIsFree() {
  try {
    // This ends once the gains are sent off, which is before they land; the IsFlying test below
    // covers the rest.
    co_await WithCancellation(_balances->GainsShown(), Token());
  } catch (...) {
    // Gains that could not be shown hold back no prompt; only the menu's own end does.
    Token().ThrowIfCancellationRequested();
  }
  using enum ui::DialogType;
  co_await WaitUntil(
      [this] {
        const bool searching =
            _dialogManager->IsDialogOpen(MatchMaking) || _dialogManager->IsDialogOpen(FriendlyMatchMaking);
        // All of these must hold at the same check; one that held earlier and was lost is waited
        // for again.
        return !_sceneManager->IsCovered() && !_splash->IsFlying() && !searching && _pagesManager->IsHomeBare() &&
               LeavesThePlayersDialogsClear();
      },
      Token());
}

// Compares the dialog itself, not its type, so a message box that the player opened is not taken
// for a notice.
bool MenuPrompts::LeavesThePlayersDialogsClear() const {
  const ui::Dialog* current = _dialogManager->CurrentDialog();
  return !current || std::ranges::find(_prompts, current, &Ref<ui::Dialog>::Get) != _prompts.end();
}

// Call it straight after ShowDialog: if another kind of dialog is current by then, nothing is
// recorded. References whose dialog is gone are dropped first, so the list does not grow with
// closed prompts.
void MenuPrompts::Prompted(ui::DialogType type) {
  std::erase_if(_prompts, [](const Ref<ui::Dialog>& prompt) { return !prompt; });
  ui::Dialog* shown = _dialogManager->CurrentDialog();
  if (shown && shown->GetDialogType() == type) _prompts.emplace_back(shown);
}

void MenuPrompts::KeepDialogsForTheLobby() {
  _dialogManager->HoldDialogsBeneath(UntilBackOnTheLobby());
}

Task<> MenuPrompts::UntilBackOnTheLobby() {
  // The page opens in the same dispatch, perhaps after this hears it.
  co_await NextFrame(Token());
  // Before the overlay opens IsHomeBare is still true, so without the frame above the hold would
  // end at once.
  co_await WaitUntil([this] { return _pagesManager->IsHomeBare(); }, Token());
}

// Seen ids in the menu's memory count for every notice, those in the prefs only for show_frequency
// 0. Once shown, notice 7 with show_frequency 1 is due again after a restart; with 0 it is not.
bool MenuPrompts::IsDue(const records::NoticeDto& notice) const {
  return notice.notice_type == records::NoticeDto::PopupType && !_memory->SeenNoticeIds.contains(notice.id) &&
         !(IsShownOnceEver(notice) && core::Prefs::SeenOneTimeNoticeIDs.Contains(notice.id)) &&
         std::ranges::none_of(notice.buttonsCasted, AsksForUpdate);
}

Task<> MenuPrompts::CheckNotices() {
  const bool persian = localization::GameLocalization::IsRtl();
  bool waited = false;
  // value_or yields a separate list, empty when there are no notices, so the references stay valid
  // across the awaits below.
  for (const auto& notice : _initData->GameInitData()->Notices.value_or(std::vector<records::NoticeDto>())) {
    if (!IsDue(notice)) continue;
    // The first waits for a bare lobby; the rest are stacked over it at once.
    if (!std::exchange(waited, true)) {
      co_await UntilTheLobbyIsFree();
      // The notice may have been marked as seen during the wait. The flag stays set, so the next
      // due notice does not wait again.
      if (!IsDue(notice)) continue;
    }
    ui::MessageBoxShowData box{.Title = persian ? notice.title_persian : notice.title_english,
                               .Message = persian ? notice.message_persian : notice.message_english};
    // A box without any button could never be closed.
    if (!notice.buttonsCasted.empty()) box.ButtonsData = notice.buttonsCasted;
    co_await _dialogManager->ShowDialog(Stacked(ui::DialogType::MessageBox, std::move(box)));
    Prompted(ui::DialogType::MessageBox);

    // Marked only after ShowDialog has returned, so a notice whose dialog failed stays due.
    _memory->SeenNoticeIds.insert(notice.id);
    if (!IsShownOnceEver(notice)) continue;
    core::Prefs::SeenOneTimeNoticeIDs.Add(notice.id);
    // Saved inside the loop, so this id is kept even if a later notice ends the task early.
    core::Prefs::Save();
  }
}

Task<> MenuPrompts::ShowShopPromotion() {
  // The offer is chosen once the lobby is free, from what is promoted and unoffered then.
  co_await UntilTheLobbyIsFree();
  const auto catalog = _initData->GameInitData()->Catalog;
  if (!catalog || std::ranges::none_of(catalog->packages, &records::StoreItemDto::Promoted)) co_return;

  // Ids are stored as "12,15". Skipping empty parts makes an empty string give no ids instead of
  // one blank id.
  const QStringList offeredBefore = core::Prefs::ShownPromotionIDs.Get().split(u',', Qt::SkipEmptyParts);
  QStringList offered = offeredBefore;
  shop::PromotionDialogData promotion;
  for (const auto& package : catalog->packages) {
    const QString id = Format(u"{0}", package.PromotionId);
    const bool isGeneral = package.PromotionType == static_cast<int>(records::PromotionType::General);
    // Tests the earlier offers, not the growing list: two packages that share a new id 12 both add
    // their icon, and the doubled 12 is removed before storing.
    if (!package.Promoted || !isGeneral || offeredBefore.contains(id)) continue;
    promotion.IconIds.push_back(package.IconId);
    offered.append(id);
  }
  if (promotion.IconIds.empty()) co_return co_await ShowRateUsIfPossible();

  // Nobody awaits the rating request started here; this method ends without it.
  promotion.OnClose = [this] { ShowRateUsIfPossible(); };
  promotion.OnConfirm = [this] {
    // The page changes before the dialogs are cleared, so a waiting prompt does not mistake the
    // emptied screen for a free lobby.
    _pagesManager->ShowPage(ui::PageType::Shop, false);
    _dialogManager->ClearDialogs();
  };
  co_await _dialogManager->ShowDialog(Stacked(ui::DialogType::LimitedTimeOfferPromotion, std::move(promotion)));
  Prompted(ui::DialogType::LimitedTimeOfferPromotion);
  offered.removeDuplicates();
  // Stored after the dialog has been requested, so a failure there leaves the promotions
  // unoffered.
  core::Prefs::ShownPromotionIDs.Set(offered.join(u','));
}

Task<> MenuPrompts::ShowRateUsIfPossible() {
  const bool isWin = _sceneManager->SceneChangeDataContainer().GameSceneToMainMenuData.IsGameWinned;
  // With a divisor of 3, a count of 6 passes and 7 leaves 1 and ends here.
  if (!isWin || core::Prefs::WinStrikes.Get() % WinsBetweenRatingPrompts != 0 || !_initData->CanShowRateUs()) co_return;
  // A rating is never asked for over a reward that is still on its way.
  co_await UntilTheLobbyIsFree();
  if (!_initData->CanShowRateUs()) co_return;
  co_await _dialogManager->ShowDialog(Stacked(ui::DialogType::RateUs));
  Prompted(ui::DialogType::RateUs);
}

Task<> MenuPrompts::RemindOfDailyReward() {
  // Reads the store at each call, so the second test sees a reward time that changed during the
  // wait.
  const auto isDue = [this] {
    const auto reward = _initData->GameInitData()->UserDailyReward;
    return reward && reward->NextAvailableTime <= core::TimeHandler::UtcNow();
  };
  if (!isDue()) co_return;
  co_await UntilTheLobbyIsFree();
  // The player may have taken the gift meanwhile.
  if (!isDue()) co_return;

  // The reminder may also go without being closed, as when all dialogs are cleared for the shop.
  const TaskSource<> gone;
  co_await _dialogManager->ShowDialog(
      Stacked(ui::DialogType::DailyRewardNotify,
              shop::DailyRewardNotifyShowData{.OnDialogClosed = [gone] { gone.SetResult(); },
                                              .OnDialogGone = [gone] { gone.SetResult(); }}));
  Prompted(ui::DialogType::DailyRewardNotify);
  // ShowDialog returns while the reminder is still open; this waits until either callback reports
  // its end, or the menu's token is cancelled.
  co_await WithCancellation(gone.GetTask(), Token());
}

}  // namespace zelmora::menu
