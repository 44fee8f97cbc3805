#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QThread>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_rotation.h"

class QSoundEffect;

namespace zelmora::platform {

/// The device's loudspeaker. Finding the device and feeding it happen on a thread of their own, so neither delays the
/// start-up nor stutters while a scene loads. Without an audio device it stays silent. A clip that is started again
/// while it still sounds rings on under the new start, with as many at once as its repeats ask for, up to a bound, all
/// of them loaded at its first start; a loop has one voice only. A clip that comes in several takes sounds them in
/// turn, so that repeats differ.
class Speaker final : public IAudioOutput {
 public:
  Speaker();
  ~Speaker() override;

  void Play(const QString& clip, double volume, bool loop) override;
  void SetVolume(const QString& clip, double volume) override;
  void Stop(const QString& clip) override;

 private:
  struct Voices {
    QStringList Takes;
    std::vector<QSoundEffect*> Effects;
    VoiceRotation Rotation;
  };

  template <typename Action>
  void WithVoices(const QString& clip, Action action);
  void AddVoice(Voices& voices);

  QThread _thread;
  QObject* _worker = new QObject;  // Lives on `_thread` and ends with it; only that thread touches what follows.
  std::optional<bool> _hasDevice;
  std::map<QString, Voices> _clips;
};

}  // namespace zelmora::platform
