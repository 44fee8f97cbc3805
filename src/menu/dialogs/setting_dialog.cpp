#include "menu/dialogs/setting_dialog.h"

#include "core/audio/audio.h"
#include "core/prefs/prefs.h"
#include "localization/game_localization.h"
#include "platform/async/frame_loop.h"

namespace zelmora::menu {

using localization::GameLocalization;
using localization::LanguageCode;

void SettingDialog::Init(core::IRegionDetection& regionDetection, core::SceneManager& sceneManager,
                         ui::ITouchBlock& touchBlock) {
  _sceneManager = &sceneManager;
  _touchBlock = &touchBlock;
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
  const LanguageCode chosen = PersianChosen() ? LanguageCode::Fa : LanguageCode::En;
  // The blocker's veil takes this dialog's over, so the lobby is not seen, nor tapped, before the intro comes.
  if (chosen != GameLocalization::CurrentLanguage()) _touchBlock->ManualShow();
  Close();
  if (chosen == GameLocalization::CurrentLanguage()) return;
  // The menu goes first and the texts change after it, at the end of this frame, so that the new language is first
  // seen on the intro and never on a menu re-laid out for it.
  core::Prefs::Language.Set(chosen == LanguageCode::Fa ? u"fa"_s : u"en"_s);
  _sceneManager->LoadSceneAsync(core::Scenes::Intro, true, false);
  FrameLoop::Current().AtEndOfFrame([chosen] {
    GameLocalization::SetLanguage(chosen);
    core::Prefs::Language.Set(GameLocalization::CurrentIsoCode());
  });
}

}  // namespace zelmora::menu
