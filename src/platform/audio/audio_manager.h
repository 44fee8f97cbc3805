#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "platform/ambient.h"
#include "platform/async/event.h"
#include "platform/audio/audio_output.h"
#include "platform/time/clock.h"

namespace zelmora::platform {

/// The resource paths of the WAV files; a clip's position in its list is its number.
struct AudioLibrary {
  std::vector<QString> Sounds;
  std::vector<QString> Music;
};

/// Plays numbered sounds and one looping music track. What is playing is reckoned on the game's clock, so it is the
/// same with and without a loudspeaker. A muted clip still plays, silently; an unknown number plays nothing.
class AudioManager : public Ambient<AudioManager> {
 public:
  explicit AudioManager(AudioLibrary library, std::unique_ptr<IAudioOutput> output = nullptr);

  void PlaySound(int number);
  /// Plays the longest of the sound's lengths that lasts no longer than `room`, or its shortest when none does. A
  /// sound "x.wav" may lie beside its own last stretches, "x.last_<milliseconds>.wav", for when less time is left.
  void PlaySoundWithin(int number, std::chrono::microseconds room);
  void StopSound(int number);
  /// True while the sound is heard: once the tail of a room has fallen 40 dB under its loudest, it has ended.
  bool IsSoundPlaying(int number) const;

  /// Replaces the current track; the track that already plays goes on undisturbed.
  void PlayMusic(int number);
  void StopMusic();
  void FadeOutMusic(std::chrono::milliseconds duration);
  /// False from the moment a fade-out begins.
  bool IsMusicPlaying(int number) const { return _music == number && !_fade; }

  bool SoundMuted() const { return _soundMuted; }
  bool MusicMuted() const { return _musicMuted; }
  void SetSoundMuted(bool muted);
  void SetMusicMuted(bool muted);

  /// Raised with the number of each sound that starts audibly.
  Event<int> SoundPlayed;

 private:
  struct Sounding {
    QString Clip;
    std::chrono::microseconds End;
  };
  struct Length {
    std::chrono::microseconds Duration;
    std::chrono::microseconds Heard;
    QString Clip;
  };

  void Start(int number, const QString& clip, std::chrono::microseconds length);
  /// The sound's clips from the shortest to the longest; read once.
  const std::vector<Length>& LengthsOf(int number);
  void SetMusicLevel(double level);

  AudioLibrary _library;
  std::unique_ptr<IAudioOutput> _output;
  std::map<int, Sounding> _sounding;
  std::map<int, std::vector<Length>> _lengths;
  std::optional<int> _music;
  double _musicLevel = 1;
  std::optional<Timer> _fade;
  bool _soundMuted = false;
  bool _musicMuted = false;
};

}  // namespace zelmora::platform
