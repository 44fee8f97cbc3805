#pragma once

#include <memory>
#include <vector>

#include "core/scenes/scene_manager.h"
#include "menu/scene/menu_balances.h"
#include "menu/scene/menu_memory.h"
#include "menu/shell/pages_manager.h"
#include "session/store/init_data_store.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::menu {

/// The dialogs that the menu opens by itself. All are stacked, so none hides another for good.
class MenuPrompts : public Owner {
 public:
  void Init(session::InitDataStore& initData, ui::IDialogManager& dialogManager, PagesManager& pagesManager,
            core::SceneManager& sceneManager, MenuMemory& memory, MenuBalances& balances, ui::ISplashManager& splash);

  /// What the menu opens by itself waits for this: the doors from a table have opened, the gains of the match and
  /// every flight of icons have landed, so that nothing covers the counters they fly to, and no dialog that the player
  /// opened is on the screen. Prompts stack over the menu's earlier prompts of the visit, never over the player's.
  Task<> UntilTheLobbyIsFree();

  /// Shows the server's notices that are due.
  Task<> CheckNotices();
  /// Offers the promotions that were never offered; after that, or in its place, the player may be asked for a rating.
  Task<> ShowShopPromotion();
  /// Ends when the player has closed the reminder, or at once when no reward is due.
  Task<> RemindOfDailyReward();

 private:
  [[nodiscard]] bool IsDue(const records::NoticeDto& notice) const;
  /// No dialog is on the screen, or the one there is a prompt of this visit: the player's own dialogs are never
  /// covered.
  [[nodiscard]] bool LeavesThePlayersDialogsClear() const;
  /// Keeps the dialog of that kind that a prompt has just put on the screen among this visit's prompts.
  void Prompted(ui::DialogType type);
  Task<> ShowRateUsIfPossible();
  /// What waits beneath a dialog is for the lobby: it stays there while the player is away on the page they chose.
  void KeepDialogsForTheLobby();
  Task<> UntilBackOnTheLobby();

  session::InitDataStore* _initData = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  PagesManager* _pagesManager = nullptr;
  const core::SceneManager* _sceneManager = nullptr;
  MenuMemory* _memory = nullptr;
  const MenuBalances* _balances = nullptr;
  const ui::ISplashManager* _splash = nullptr;
  /// What the menu has opened by itself in this visit; its later prompts may stack over these.
  std::vector<Ref<ui::Dialog>> _prompts;
};

}  // namespace zelmora::menu
