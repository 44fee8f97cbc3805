/*
 * Each click inverts the stored mute flag, hands the new value to the audio and refreshes the
 * button. UpdateView reads the flag back, so the flag must be stored before it is called.
 */
#include "ui/state/mute_buttons.h"

#include "core/prefs/prefs.h"

namespace zelmora::ui {

void MuteMusicButton::OnClick() {
  const bool muted = !core::Prefs::IsMusicMute.Get();
  core::Prefs::IsMusicMute.Set(muted);
  core::Audio::SetMusicMuted(muted);
  UpdateView();
}

void MuteMusicButton::UpdateView() {
  ChangeSprite(!core::Prefs::IsMusicMute.Get());
}

void MuteSoundButton::OnClick() {
  const bool muted = !core::Prefs::IsSoundMute.Get();
  core::Prefs::IsSoundMute.Set(muted);
  core::Audio::SetSoundMuted(muted);
  UpdateView();
}

void MuteSoundButton::UpdateView() {
  ChangeSprite(!core::Prefs::IsSoundMute.Get());
}

}  // namespace zelmora::ui
