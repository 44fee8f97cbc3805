/*
 * Lets the player switch sound, music and language. Init fills the three properties from the
 * preferences and the current language, and hides the language section for some regions. The sound
 * and music toggles then write to the preferences and the audio directly, while a language choice
 * waits for ChangeLanguage.
 */
#pragma once

#include <QQuickItem>

#include "core/region/region_detection.h"
#include "core/scenes/scene_manager.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog.h"

namespace zelmora::menu {

/// Sound and music, which change at once, and the language, which changes on accepting and restarts the game.
class SettingDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, languageSection)
  ZELMORA_PROPERTY(bool, soundOn, SoundOn)
  ZELMORA_PROPERTY(bool, musicOn, MusicOn)
  ZELMORA_PROPERTY(bool, persianChosen, PersianChosen)

 public:
  using Dialog::Dialog;

  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::Setting; }

  Q_INVOKABLE void SoundToggle();
  Q_INVOKABLE void MusicToggle();
  // Flips the shown choice alone, so closing without ChangeLanguage keeps the current language.
  Q_INVOKABLE void LanguageToggle() { SetPersianChosen(!PersianChosen()); }
  Q_INVOKABLE void ChangeLanguage();

 private:
  void Init(core::IRegionDetection& regionDetection, core::SceneManager& sceneManager, ui::ITouchBlock& touchBlock);

  Injection _injection{this, &SettingDialog::Init};
  // Both pointers are null until Init has run, and ChangeLanguage uses them unchecked.
  core::SceneManager* _sceneManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
};

}  // namespace zelmora::menu
