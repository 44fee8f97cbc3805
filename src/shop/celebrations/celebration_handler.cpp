#include "shop/celebrations/celebration_handler.h"

#include <algorithm>

#include "platform/async/wait.h"
#include "shop/celebrations/celebration_dialog.h"
#include "shop/celebrations/unlockables_dialog.h"

namespace zelmora::shop {
namespace {

constexpr auto WaitBeforeCelebrations = 1500ms;
constexpr auto WaitBeforeUnlockables = 500ms;

}  // namespace

void CelebrationHandler::Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager,
                              CelebrationDtoUpdater& updater, const ui::IPagesManager& pagesManager) {
  _initData = &initData;
  _dialogManager = &dialogManager;
  _celebrationDtoUpdater = &updater;
  _pagesManager = &pagesManager;
}

bool CelebrationHandler::DoesHaveCelebrateDto() const {
  using enum records::CelebrationType;
  return !Waiting(Consumable).empty() || !Waiting(Unlockable).empty();
}

void CelebrationHandler::CheckForCelebration(std::function<void()> onFinished) {
  _onFinished = std::move(onFinished);
  _celebrationDtoUpdater->OnNewCelebrateData.Unsubscribe(this);
  _celebrationDtoUpdater->OnNewCelebrateData.Subscribe(this, &CelebrationHandler::StartRun);
  StartRun();
}

// The finish comes only with an empty list: records that no dialog shows are no reason to offer the promotion again.
void CelebrationHandler::StartRun() {
  const CancellationToken overtaken = _run.Renew(Token());
  if (!Records().empty()) {
    Run(overtaken);
  } else if (_onFinished) {
    _onFinished();
  }
}

// A run ends with the dialog that it opens; claiming that through starts the next. Neither dialog is replaced part-way:
// the unlockables take their items off the list page by page, and claim their groups only at the end.
Task<> CelebrationHandler::Run(CancellationToken overtaken) {
  do {
    co_await Delay(WaitBeforeCelebrations, overtaken);
  } while (IsCelebrating() || IsSearchingForMatch());
  co_await UntilTheLobbyIsFree(overtaken);
  if (CheckForCelebrations()) co_return;
  do {
    co_await Delay(WaitBeforeUnlockables, overtaken);
  } while (IsSearchingForMatch());
  co_await UntilTheLobbyIsFree(overtaken);
  CheckForUnlockables();
}

// A celebration takes the place of its own dialogs only: one that the player opened, or a prompt of the menu, is
// waited out, never closed. Nor does it come over a page that the player has gone to, such as the daily cards that the
// reminder leads to: it waits for the player's return to the lobby.
Task<> CelebrationHandler::UntilTheLobbyIsFree(CancellationToken overtaken) {
  co_await WaitUntil(
      [this] {
        const ui::Dialog* current = _dialogManager->CurrentDialog();
        const bool onlyOwnDialogs = !current || current->GetDialogType() == ui::DialogType::Celebration ||
                                    current->GetDialogType() == ui::DialogType::Unlockables;
        return onlyOwnDialogs && _pagesManager->IsHomeBare();
      },
      overtaken);
}

bool CelebrationHandler::IsCelebrating() const {
  return _dialogManager->IsDialogShowing(ui::DialogType::Celebration) ||
         _dialogManager->IsDialogShowing(ui::DialogType::Unlockables);
}

// With its window replaced the search would go on unheard, and the match would be played and paid for without the
// player.
bool CelebrationHandler::IsSearchingForMatch() const {
  return _dialogManager->IsDialogShowing(ui::DialogType::MatchMaking) ||
         _dialogManager->IsDialogShowing(ui::DialogType::FriendlyMatchMaking);
}

bool CelebrationHandler::CheckForCelebrations() {
  auto waiting = Waiting(records::CelebrationType::Consumable);
  if (waiting.empty()) return false;
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::Celebration,
       .BeforeShowData = CelebrationPanelShowData{
           .CelebrateDto = std::move(waiting),
           .AfterClaimedAllItemsCallBack = [this] { StartRun(); },
           .AfterClaimedAnItemCallBack = std::bind_front(&CelebrationHandler::OnClaimedAnItemInCelebration, this)}});
  return true;
}

void CelebrationHandler::CheckForUnlockables() {
  auto waiting = Waiting(records::CelebrationType::Unlockable);
  if (waiting.empty() || _dialogManager->IsDialogShowing(ui::DialogType::Unlockables)) return;
  _dialogManager->ShowDialog(
      {.Type = ui::DialogType::Unlockables,
       .BeforeShowData = UnlockablesPanelShowData{
           .CelebrateDto = std::move(waiting),
           .AfterClaimedAllItemsCallBack = [this] { StartRun(); },
           .AfterClaimedAnItemCallBack = std::bind_front(&CelebrationHandler::OnClaimedAnItemInUnlockable, this)}});
}

void CelebrationHandler::OnClaimedAnItemInCelebration(const CelebrationRecord& record) {
  std::erase(Records(), record);
}

void CelebrationHandler::OnClaimedAnItemInUnlockable(const CelebrationPrizes& prizes) {
  if (prizes.empty()) return;
  for (const auto& record : Records()) {
    if (record) RemovePrizes(*record, prizes);
  }
  std::erase_if(Records(), [](const auto& record) { return !record || record->celebrateMetas.empty(); });
}

CelebrationRecords CelebrationHandler::Waiting(records::CelebrationType type) const {
  CelebrationRecords waiting = Records();
  std::erase_if(waiting, [type](const auto& record) { return !IsShownAs(record, type); });
  return waiting;
}

}  // namespace zelmora::shop
