/*
 * Restarts a panel's pop from nothing to full size, with its sound, each time the component is
 * enabled.
 */
#include "ui/pages/panel_animation.h"

#include "core/audio/audio.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

void PanelAnimation::OnEnable() {
  const Animate panel(_panelToAnimate);
  panel.Kill();
  panel.ScaleTo(1, 500ms).From(0).SetEase(Ease::OutBack);
  core::Audio::Play(core::AudioLibrarySounds::DialogBoxOpen);
}

}  // namespace zelmora::ui
