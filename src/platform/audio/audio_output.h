#pragma once

#include <QString>

namespace zelmora::platform {

/// Where the audio manager's clips become audible. A clip is named by the resource path of its WAV file.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  virtual void Play(const QString& clip, double volume, bool loop) = 0;
  virtual void SetVolume(const QString& clip, double volume) = 0;
  virtual void Stop(const QString& clip) = 0;
};

}  // namespace zelmora::platform
