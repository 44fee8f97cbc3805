#pragma once

#include <QObject>

#include "core/audio/audio.h"

namespace zelmora::ui {

/// The two sound cues that a template may play by itself.
class AudioManagerAsset : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static void playButtonClick() { core::Audio::Play(core::AudioLibrarySounds::ButtonClick); }
  Q_INVOKABLE static void playDialogBoxOpen() { core::Audio::Play(core::AudioLibrarySounds::DialogBoxOpen); }
};

}  // namespace zelmora::ui
