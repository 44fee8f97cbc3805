#pragma once

#include "ui/state/color_base_object_to_active.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The friends tab's add button, whose label takes the colour of whether it can be pressed.
class AddFriendButtonInPwf : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::ColorBaseObjectToActive, colorBaseObjectToActive)

 public:
  void SetInteractable(bool isActive) override {
    CustomButton::SetInteractable(isActive);
    _colorBaseObjectToActive->Active(isActive);
  }
};

}  // namespace zelmora::social
