#pragma once

#include "ui/state/burger_button.h"

namespace zelmora::ui {

/// Switches the music on and off, and remembers it. Its template is `MusicSwitch`.
class MuteMusicButton : public BurgerButton {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnClick() override;
  void UpdateView() override;
};

/// Switches the sounds on and off, and remembers it. Its template is `SoundSwitch`.
class MuteSoundButton : public BurgerButton {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnClick() override;
  void UpdateView() override;
};

}  // namespace zelmora::ui
