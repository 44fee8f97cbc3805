/*
 * Puts the scene's view controller into the scope under its interface, so that code there can
 * drive the intro without knowing the QML type, and then makes the loader.
 */
#pragma once

#include "app/intro/intro_scene_view_controller.h"
#include "app/startup/init_data_loader.h"
#include "platform/scene/scene_installer.h"

namespace zelmora::app {

/// The root of the intro scene.
class IntroSceneInstaller : public SceneInstaller {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::app::IntroSceneViewController, introViewController)

 public:
  void InstallBindings(Scope& scope) override {
    scope.Bind<IIntroSceneView>(*_introViewController);
    scope.Make<InitDataLoader>();
  }
};

}  // namespace zelmora::app
