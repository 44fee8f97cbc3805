/*
 * Ties the menu's services together for one visit without owning them. Init receives them, Start
 * prepares the balances and the first page, and then launches a coroutine that goes through
 * notices, events, room recovery, celebrations and the pages that open by themselves, in that
 * order.
 */
#pragma once

#include <QQuickItem>

#include "core/behaviour/common_behaviour.h"
#include "core/scenes/scene_manager.h"
#include "liveops/events/control/live_ops_controller.h"
#include "menu/play/room_recovery.h"
#include "menu/scene/menu_balances.h"
#include "menu/scene/menu_memory.h"
#include "menu/scene/menu_prompts.h"
#include "menu/shell/pages_manager.h"
#include "session/links/deep_link_manager.h"
#include "shop/celebrations/celebration_handler.h"

namespace zelmora::menu {

/// Runs the menu's start sequence and answers the back key.
class MainMenuManager : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonBehaviour::CommonBehaviour;

 private:
  void Init(core::SceneManager& sceneManager, ui::IDialogManager& dialogManager, PagesManager& pagesManager,
            session::IDeepLinkManager& deepLinkManager, MenuMemory& memory, MenuBalances& balances,
            MenuPrompts& prompts, RoomRecovery& recovery, liveops::LiveOpsController& liveOps,
            shop::ICelebrationChecker& celebrations);
  void Start() override;
  // Start does not wait for it. A standard exception from the notices, events or recovery is
  // logged and ends the run before the celebrations; a recovered room ends it too.
  Task<> RunStartSequence();
  /// The home page's shortcuts are shown once the events' buttons are among them.
  Task<> SettleShortcutsAfter(Task<> eventsRefresh);
  void OpenFirstPage();
  // The daily reward reminder comes in either case; the flag, true on the first return from a
  // table, gates just the part after it.
  Task<> AutoOpenTouchpoints(bool shouldCheckAceBoard);
  void OnBackPressed();

  Injection _injection{this, &MainMenuManager::Init};
  // These pointers are null until Init has run, and Start uses them unchecked.
  core::SceneManager* _sceneManager = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  PagesManager* _pagesManager = nullptr;
  session::IDeepLinkManager* _deepLinkManager = nullptr;
  MenuMemory* _memory = nullptr;
  MenuBalances* _balances = nullptr;
  MenuPrompts* _prompts = nullptr;
  RoomRecovery* _recovery = nullptr;
  liveops::LiveOpsController* _liveOps = nullptr;
  shop::ICelebrationChecker* _celebrations = nullptr;
  bool _isShowingQuitDialog = false;
};

}  // namespace zelmora::menu
