#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QObject>
#include <QThread>

#include "platform/audio/audio_output.h"

class QSoundEffect;

namespace zelmora::platform {

/// The device's loudspeaker. Finding the device and feeding it happen on a thread of their own, so neither delays the
/// start-up nor stutters while a scene loads. Without an audio device it stays silent.
class Speaker final : public IAudioOutput {
 public:
  Speaker();
  ~Speaker() override;

  void Play(const QString& clip, double volume, bool loop) override;
  void SetVolume(const QString& clip, double volume) override;
  void Stop(const QString& clip) override;

 private:
  template <typename Action>
  void WithEffect(const QString& clip, Action action);

  QThread _thread;
  QObject* _worker = new QObject;  // Lives on `_thread` and ends with it; only that thread touches what follows.
  std::optional<bool> _hasDevice;
  std::map<QString, QSoundEffect*> _effects;
};

}  // namespace zelmora::platform
