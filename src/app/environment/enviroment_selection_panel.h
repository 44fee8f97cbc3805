#pragma once

#include "core/behaviour/common_ui_behaviour.h"
#include "core/scenes/scene_manager.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::app {

/// The developers' first screen: which servers the run talks to, and as whom.
class EnviromentSelectionPanel : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputFieldIP)

 public:
  enum Environment { Dev, Staging, Production, Local };
  Q_ENUM(Environment)

  void Init(core::SceneManager& scenes) { _scenes = &scenes; }

  Q_INVOKABLE void choose(Environment environment, bool newUser);
  Q_INVOKABLE void skip();

 private:
  void LoadNormally();

  Injection _injection{this, &EnviromentSelectionPanel::Init};
  core::SceneManager* _scenes = nullptr;
};

}  // namespace zelmora::app
