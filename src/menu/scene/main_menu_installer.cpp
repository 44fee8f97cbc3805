#include "menu/scene/main_menu_installer.h"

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
  // Room for as many events' buttons as the last visit had, or on a first visit for every kind that has one.
  const auto& lastVisit = scope.Get<MenuMemory>().EventButtons;
  _homePage->SetEventButtonRoom(lastVisit.value_or(scope.Get<liveops::LiveOpsConfig>().ButtonCount()));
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
