/*
 * Leaves the setting behind a switch to the derived class, which changes it in OnClick() and shows
 * it in UpdateView(), called each time the switch is enabled.
 */
#pragma once

#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// The base of the on/off switches. `SwitchFace` is their look.
class BurgerButton : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Every switch has a class of its own.")
  ZELMORA_PROPERTY(QString, spriteOn, SpriteOn, u""_s)
  ZELMORA_PROPERTY(QString, spriteOff, SpriteOff, u""_s)
  ZELMORA_PROPERTY(bool, on, On, true)

 protected:
  virtual void OnClick() = 0;
  virtual void UpdateView() = 0;
  void ChangeSprite(bool on) { SetOn(on); }

  void OnEnable() override { UpdateView(); }
  void OnClicked() override {
    // Runs before the base handles the click, so whatever that sets off comes after the change. No
    // UpdateView() follows here, so OnClick() has to refresh the look itself.
    OnClick();
    CustomButton::OnClicked();
  }
};

}  // namespace zelmora::ui
