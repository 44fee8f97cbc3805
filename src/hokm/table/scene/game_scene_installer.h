#pragma once

#include "hokm/table/scene/ui_controller.h"
#include "platform/scene/scene_installer.h"

namespace zelmora::hokm {

/// Binds the services of the Hokm table; its template is `GameScene`.
class GameSceneInstaller : public SceneInstaller {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::hokm::PlayerController, playerControllers)
  ZELMORA_REFERENCE(zelmora::hokm::UIController, uiController)
  ZELMORA_REFERENCE(zelmora::ui::TouchBlock, touchBlock)
  ZELMORA_REFERENCE(QQuickItem, raceCounterPlace)

 public:
  using SceneInstaller::SceneInstaller;

  void InstallBindings(Scope& scope) override;

 private:
  void Start() override;
};

}  // namespace zelmora::hokm
