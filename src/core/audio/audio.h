#pragma once

#include <chrono>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/audio/audio_manager.h"

namespace zelmora::core {

namespace sounds {
Q_NAMESPACE
QML_NAMED_ELEMENT(Sounds)

enum class AudioLibrarySounds {
  DealCard,
  PlayCard1,
  RoundLose,
  RoundWin,
  PlayerTimer,
  PlayerTurn,
  EndGameLose,
  EndGameWin,
  ButtonClick,
  DialogBoxOpen,
  CoinEarn,
  RotateAvatar,
  MatchMaked,
  ChangePage,
  WheelOfFortuneRotate,
  ChooseHakem,
  ChooseHokm,
  PlayCard2,
  CollectCard,
  HandWin,
  HandLose,
  TrophyEarn,
  IntroSound,
  RaceSound,
};
Q_ENUM_NS(AudioLibrarySounds)

}  // namespace sounds

using sounds::AudioLibrarySounds;

enum class AudioLibraryMusic { MainMneu_Music };

/// The game's sounds and music by name. Without an audio manager everything is silent.
namespace Audio {

/// The files behind the two enumerations.
platform::AudioLibrary Library();

void Play(AudioLibrarySounds sound);
/// The longest of the sound's lengths that is over within `room`; see `AudioManager::PlaySoundWithin`.
void PlayWithin(AudioLibrarySounds sound, std::chrono::microseconds room);
void Stop(AudioLibrarySounds sound);
bool IsPlaying(AudioLibrarySounds sound);

void Play(AudioLibraryMusic music);
bool IsPlaying(AudioLibraryMusic music);
void FadeOutMusic(std::chrono::milliseconds duration);

void SetSoundMuted(bool muted);
void SetMusicMuted(bool muted);
/// Mutes what the player muted: only a stored 1 counts. Nothing may sound before this has run.
void ApplyStoredMute();

}  // namespace Audio

}  // namespace zelmora::core
