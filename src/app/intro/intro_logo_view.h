#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/art/picture.h"
#include "platform/tween/tween.h"

namespace zelmora::app {

/// Brings the intro's picture to life: the logo lands, the view sways as if held in a hand, and the lights flicker.
class IntroLogoView : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, logoRoot)
  /// The two movements of the background add up, so each has an item of its own, one inside the other.
  ZELMORA_REFERENCE(QQuickItem, breathingRoot)
  ZELMORA_REFERENCE(QQuickItem, background)
  ZELMORA_REFERENCE(zelmora::platform::Picture, vignette)
  ZELMORA_REFERENCE(QQuickItem, evenLights)
  ZELMORA_REFERENCE(QQuickItem, oddLights)

 private:
  void Start() override;

  void DoLogoSizeIntro();
  void StartBreathing();
  void StartHandheldMovement();
  void DoIntroFlickerAnimation();
  Sequence DoMainFlickerLoop();
};

}  // namespace zelmora::app
