#include "menu/scene/main_menu_manager.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/log/game_log.h"
#include "core/log/logger.h"
#include "core/prefs/prefs.h"
#include "menu/home/home_page.h"
#include "menu/home/return_from_table.h"
#include "platform/async/wait.h"
#include "platform/scene/stage.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::menu {
namespace {

void PlayMenuMusic() {
  constexpr auto Music = core::AudioLibraryMusic::MainMneu_Music;
  if (!core::Audio::IsPlaying(Music)) core::Audio::Play(Music);
}

}  // namespace

void MainMenuManager::Init(core::SceneManager& sceneManager, ui::IDialogManager& dialogManager,
                           PagesManager& pagesManager, session::IDeepLinkManager& deepLinkManager, MenuMemory& memory,
                           MenuBalances& balances, MenuPrompts& prompts, RoomRecovery& recovery,
                           liveops::LiveOpsController& liveOps, shop::ICelebrationChecker& celebrations) {
  _sceneManager = &sceneManager;
  _dialogManager = &dialogManager;
  _pagesManager = &pagesManager;
  _deepLinkManager = &deepLinkManager;
  _memory = &memory;
  _balances = &balances;
  _prompts = &prompts;
  _recovery = &recovery;
  _liveOps = &liveOps;
  _celebrations = &celebrations;
}

void MainMenuManager::Start() {
  Stage::Current().BackPressed.Subscribe(this, &MainMenuManager::OnBackPressed);
  _balances->SetInitData();
  OpenFirstPage();
  _balances->HoldLevelLeft();
  _deepLinkManager->Initialize();
  PlayMenuMusic();
  RunStartSequence();
}

void MainMenuManager::OpenFirstPage() {
  _pagesManager->Initialize();
  const auto* match = MatchJustLeft(*_sceneManager);
  if (match && match->IsFriendlyMatch) _pagesManager->ShowPage(ui::PageType::PlayWithFriends, false);
}

Task<> MainMenuManager::RunStartSequence() {
  try {
    // What the menu opens by itself comes once the doors from the table have opened, never through them.
    co_await WaitUntil([this] { return !_sceneManager->IsCovered(); }, Token());
    co_await _prompts->CheckNotices();
    co_await SettleShortcutsAfter(_liveOps->GetLiveOpsData());
    if (co_await _recovery->HandleRoomRecovery() || IsDestroyed()) co_return;
  } catch (const std::exception& failure) {
    core::Logger::LogError(QString::fromUtf8(failure.what()));
    // No celebration comes in this visit to show the level that the match reached.
    _balances->ShowReachedLevel();
    co_return;
  }
  // The celebrations follow the gains of the match, and the promotion and the rating follow them. A level reached in
  // the match is shown by its celebration, or once there is none left to show.
  co_await _prompts->UntilTheLobbyIsFree();
  _celebrations->CheckForCelebration([this] {
    _balances->ShowReachedLevel();
    _prompts->ShowShopPromotion();
  });
  const bool isFirstReturn = CameFromTable(*_sceneManager) && !std::exchange(_memory->HasReturnedFromFirstHand, true);
  co_await AutoOpenTouchpoints(isFirstReturn);
}

Task<> MainMenuManager::AutoOpenTouchpoints(bool shouldCheckAceBoard) {
  try {
    co_await _prompts->RemindOfDailyReward();
    if (!shouldCheckAceBoard || _memory->AceBoardAutoOpened) co_return;
    co_await WaitUntil([this] { return !_pagesManager->IsOverlayOpen(ui::OverlayPageType::DailyReward); }, Token());
    auto& liveOps = *_liveOps;
    co_await WithCancellation(liveOps.GetLiveOpsData(), Token());
    co_await _prompts->UntilTheLobbyIsFree();
    if (co_await liveOps.TryAutoOpenAceBoardAsync()) _memory->AceBoardAutoOpened = true;
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    qCWarning(core::GameLog, "Automatic touchpoint opening failed: %s", failure.what());
  }
}

Task<> MainMenuManager::SettleShortcutsAfter(Task<> eventsRefresh) {
  const auto settle = [this] {
    if (auto* home = qobject_cast<HomePage*>(_pagesManager->GetPage(ui::PageType::Home))) home->SettleShortcuts();
  };
  try {
    co_await eventsRefresh;
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    settle();
    throw;
  }
  // Away from the home page its buttons are hidden with it, so only a home page in sight can tell how many there are.
  if (auto* home = qobject_cast<HomePage*>(_pagesManager->GetPage(ui::PageType::Home)); home && home->isVisible()) {
    const auto buttons = home->GetSideButtonParent()->childItems();
    _memory->EventButtons = static_cast<int>(std::ranges::count_if(buttons, &QQuickItem::isVisible));
    if (!LobbyEventButtons.Exists() || LobbyEventButtons.Get() != *_memory->EventButtons) {
      LobbyEventButtons.Set(*_memory->EventButtons);
      core::Prefs::Save();
    }
  }
  settle();
}

void MainMenuManager::OnBackPressed() {
  using enum ui::DialogType;
  if (ui::CustomInputField::TryDismissKeyboardOnBack()) return;
  // The quit dialog would take their place and leave a search running or the rejoin offer unanswered.
  for (const auto waiting : {MatchMaking, FriendlyMatchMaking, RecoverRoom}) {
    if (_dialogManager->IsDialogShowing(waiting)) return;
  }
  _isShowingQuitDialog = !_isShowingQuitDialog;
  if (_isShowingQuitDialog) _dialogManager->ShowDialog(CloseGame);
}

}  // namespace zelmora::menu
