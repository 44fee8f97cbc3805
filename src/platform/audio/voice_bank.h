#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/audio/voice_rotation.h"

namespace zelmora::platform {

/// One voice of a clip: it sounds one take, from its start, as often as it is started.
class IVoice {
 public:
  virtual ~IVoice() = default;

  virtual bool IsPlaying() const = 0;
  /// Starts the take again from its beginning, once or, for a loop, until stopped.
  virtual void Play(double volume, bool loop) = 0;
  virtual void SetVolume(double volume) = 0;
  virtual void Stop() = 0;
};

/// The voices of each clip that has been played. A clip that is started again while it still sounds rings on under
/// the new start, with as many at once as its repeats ask for, up to a bound; a loop has one voice only. A clip that
/// comes in several takes sounds them in turn, so that repeats differ.
class VoiceBank {
 public:
  /// Makes a voice for a take, named by its resource path; the voice loads it.
  using MakeVoice = std::function<std::unique_ptr<IVoice>(const QString& take)>;

  explicit VoiceBank(MakeVoice makeVoice) : _makeVoice(std::move(makeVoice)) {}

  void Play(const QString& clip, double volume, bool loop);
  /// Only for a clip that has been played; another has no voice to change.
  void SetVolume(const QString& clip, double volume);
  void Stop(const QString& clip);

 private:
  struct Voices {
    QStringList Takes;
    std::vector<std::unique_ptr<IVoice>> Effects;
    VoiceRotation Rotation;
  };

  void AddVoice(Voices& voices);

  MakeVoice _makeVoice;
  std::map<QString, Voices> _clips;
};

}  // namespace zelmora::platform
