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
  void StopSound(int number);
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
  void SetMusicLevel(double level);

  AudioLibrary _library;
  std::unique_ptr<IAudioOutput> _output;
  std::map<int, std::chrono::microseconds> _soundEnds;
  std::optional<int> _music;
  double _musicLevel = 1;
  std::optional<Timer> _fade;
  bool _soundMuted = false;
  bool _musicMuted = false;
};

}  // namespace zelmora::platform
