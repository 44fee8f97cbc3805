#pragma once

#include <QQuickItem>

#include "menu/home/home_page.h"
#include "menu/shell/main_menu_header.h"
#include "menu/shell/pages_manager.h"
#include "platform/scene/scene_installer.h"
#include "ui/currency/splash_manager.h"

namespace zelmora::menu {

/// The root of the main menu's scene. It binds the services that live as long as the menu.
class MainMenuInstaller : public SceneInstaller {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::menu::PagesManager, pagesManager)
  ZELMORA_REFERENCE(zelmora::menu::MainMenuHeader, mainMenuHeader)
  ZELMORA_REFERENCE(zelmora::menu::HomePage, homePage)
  ZELMORA_REFERENCE(zelmora::ui::SplashManager, splashManager)
  ZELMORA_REFERENCE(zelmora::ui::TouchBlock, touchBlock)

 public:
  using SceneInstaller::SceneInstaller;

  void InstallBindings(Scope& scope) override;

 private:
  void BindShell(Scope& scope);
};

}  // namespace zelmora::menu
