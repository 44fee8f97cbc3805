#include "menu/scene/main_menu_installer.h"

#include <algorithm>

#include "liveops/events/live_ops_config.h"
#include "liveops/events/races_installer.h"
#include "liveops/leaderboard/leaderboard_installer.h"
#include "menu/play/play_router.h"
#include "menu/play/room_recovery.h"
#include "menu/scene/menu_balances.h"
#include "menu/scene/menu_memory.h"
#include "menu/scene/menu_prompts.h"
#include "menu/shell/theme_handler.h"
#include "session/links/deep_link_manager.h"
#include "shop/celebrations/celebration_handler.h"
#include "shop/shop_installer.h"

namespace zelmora::menu {

void MainMenuInstaller::InstallBindings(Scope& scope) {
  BindShell(scope);
  shop::InstallShop(scope);
  liveops::InstallLeaderboards(scope);

  liveops::InstallRaces(scope, *_homePage->GetSideButtonParent());
  // Room for as many events' buttons as the last visit had, in this run or an earlier one, or on a very first start
  // for every kind that has one. The row glides back to its centre once the events are known.
  const auto& lastVisit = scope.Get<MenuMemory>().EventButtons;
  const int everyKind = scope.Get<liveops::LiveOpsConfig>().ButtonCount();
  const int remembered = LobbyEventButtons.Exists() ? std::clamp(LobbyEventButtons.Get(), 0, everyKind) : everyKind;
  _homePage->SetEventButtonRoom(lastVisit.value_or(remembered));
  scope.Make<MenuBalances>();
  scope.Make<shop::CelebrationHandler>();
  scope.Make<MenuPrompts>();
  scope.Make<RoomRecovery>();
  scope.Make<PlayRouter>();
}

void MainMenuInstaller::BindShell(Scope& scope) {
  const auto& initData = scope.Get<session::InitDataStore>().GameInitData();
  scope.Bind<records::GameInitDataVM>(initData);
  scope.Bind<records::UserDto>(initData->User);

  scope.Bind<PagesManager>(*_pagesManager);
  scope.Bind<ui::IPagesManager>(*_pagesManager);
  scope.Bind<MainMenuHeader>(*_mainMenuHeader);
  scope.Bind<ui::IMainMenuHeader>(*_mainMenuHeader);
  scope.Bind<HomePage>(*_homePage);
  scope.Bind<ui::IXpBar>(_homePage->XpBar());
  scope.Bind<ui::ISplashManager>(*_splashManager);
  scope.Bind<ui::ITouchBlock>(*_touchBlock);

  scope.Make<ThemeHandler>();
  scope.Make<session::MainMenuDeepLinkManager, session::IDeepLinkManager>([pages = _pagesManager] {
    pages->ShowPage(ui::PageType::PlayWithFriends, true, session::MainMenuDeepLinkManager::JoinTab);
  });
}

}  // namespace zelmora::menu
