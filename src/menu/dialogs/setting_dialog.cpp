#include "menu/dialogs/setting_dialog.h"

#include "core/audio/audio.h"
#include "core/prefs/prefs.h"
#include "localization/game_localization.h"

namespace zelmora::menu {

using localization::GameLocalization;
using localization::LanguageCode;

void SettingDialog::Init(core::IRegionDetection& regionDetection, core::SceneManager& sceneManager) {
  _sceneManager = &sceneManager;
  _languageSection->setVisible(!regionDetection.IsInParadise());
  SetSoundOn(!core::Prefs::IsSoundMute.Get());
  SetMusicOn(!core::Prefs::IsMusicMute.Get());
  SetPersianChosen(GameLocalization::CurrentLanguage() == LanguageCode::Fa);
}

void SettingDialog::SoundToggle() {
  SetSoundOn(!SoundOn());
  core::Prefs::IsSoundMute.Set(!SoundOn());
  core::Audio::SetSoundMuted(!SoundOn());
}

void SettingDialog::MusicToggle() {
  SetMusicOn(!MusicOn());
  core::Prefs::IsMusicMute.Set(!MusicOn());
  core::Audio::SetMusicMuted(!MusicOn());
}

void SettingDialog::ChangeLanguage() {
  Close();
  const LanguageCode chosen = PersianChosen() ? LanguageCode::Fa : LanguageCode::En;
  if (chosen == GameLocalization::CurrentLanguage()) return;
  GameLocalization::SetLanguage(chosen);
  core::Prefs::Language.Set(GameLocalization::CurrentIsoCode());
  _sceneManager->LoadSceneAsync(core::Scenes::Intro, true, false);
}

}  // namespace zelmora::menu
