#pragma once

#include <optional>

#include <QObject>
#include <QThread>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_bank.h"

namespace zelmora::platform {

/// The device's loudspeaker. Finding the device and feeding it happen on a thread of their own, so neither delays the
/// start-up nor stutters while a scene loads. Without an audio device it stays silent. Each clip sounds on voices of
/// its own, which it loads at its first start (`VoiceBank`).
class Speaker final : public IAudioOutput {
 public:
  Speaker();
  ~Speaker() override;

  void Play(const QString& clip, double volume, bool loop) override;
  void SetVolume(const QString& clip, double volume) override;
  void Stop(const QString& clip) override;

 private:
  template <typename Action>
  void OnDevice(Action action);

  QThread _thread;
  QObject* _worker = new QObject;  // Lives on `_thread` and ends with it; only that thread touches what follows.
  std::optional<bool> _hasDevice;
  VoiceBank _voices;
};

}  // namespace zelmora::platform
