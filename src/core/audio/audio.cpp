/*
 * Builds the list of sound files and passes playback calls on to the audio manager. The
 * enumerations' values serve as sound and music numbers, and `Library` lists the files in the same
 * order. Each call looks the manager up anew, and without one it does nothing or answers false.
 */
#include "core/audio/audio.h"

#include <QMetaEnum>
#include <QRegularExpression>

#include "core/prefs/prefs.h"
#include "platform/vocabulary.h"

namespace zelmora::core::Audio {
namespace {

/// "PlayCard1" lies in "play_card_1.wav".
QString FileOf(QString name) {
  // The pattern matches positions, not characters, so the replacement only inserts. A run of
  // digits stays together: "PlayCard12" would give "play_card_12".
  static const QRegularExpression wordStart(u"(?<=[a-z])(?=[A-Z0-9])"_s);
  return u":/sounds/%1.wav"_s.arg(name.replace(wordStart, u"_"_s).toLower());
}

}  // namespace

AudioLibrary Library() {
  // The music enumeration is not registered with Qt's meta-object system, so its file is named by
  // hand. A new piece of music needs its entry here, at the position of its value.
  AudioLibrary library{.Sounds = {}, .Music = {FileOf(u"MainMenuMusic"_s)}};
  const auto names = QMetaEnum::fromType<AudioLibrarySounds>();
  // `key` takes a position, while `Play` passes a value. The two agree only as long as the
  // enumeration counts from 0 without gaps or explicit values.
  for (int number = 0; number < names.keyCount(); ++number) {
    library.Sounds.push_back(FileOf(QString::fromLatin1(names.key(number))));
  }
  return library;
}

void Play(AudioLibrarySounds sound) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->PlaySound(static_cast<int>(sound));
}

void PlayWithin(AudioLibrarySounds sound, std::chrono::microseconds room) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->PlaySoundWithin(static_cast<int>(sound), room);
}

void Stop(AudioLibrarySounds sound) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->StopSound(static_cast<int>(sound));
}

bool IsPlaying(AudioLibrarySounds sound) {
  const auto* audio = AudioManager::CurrentOrNull();
  return audio && audio->IsSoundPlaying(static_cast<int>(sound));
}

void Play(AudioLibraryMusic music) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->PlayMusic(static_cast<int>(music));
}

bool IsPlaying(AudioLibraryMusic music) {
  const auto* audio = AudioManager::CurrentOrNull();
  return audio && audio->IsMusicPlaying(static_cast<int>(music));
}

void FadeOutMusic(std::chrono::milliseconds duration) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->FadeOutMusic(duration);
}

void SetSoundMuted(bool muted) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->SetSoundMuted(muted);
}

void SetMusicMuted(bool muted) {
  if (auto* audio = AudioManager::CurrentOrNull()) audio->SetMusicMuted(muted);
}

void ApplyStoredMute() {
  const auto isExactlyOne = [](const Pref& flag) { return PreferenceStore::Current().GetInt(flag.Key()) == 1; };
  // Both states are passed on even when false, so this also lifts an earlier mute. The audio
  // manager must exist by now, or the stored choice has no effect.
  SetSoundMuted(isExactlyOne(Prefs::IsSoundMute));
  SetMusicMuted(isExactlyOne(Prefs::IsMusicMute));
}

}  // namespace zelmora::core::Audio
