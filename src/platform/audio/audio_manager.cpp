#include "platform/audio/audio_manager.h"

#include <utility>

#include <QFile>
#include <QtEndian>

#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

constexpr double MusicVolume = 0.5;
constexpr std::chrono::milliseconds FadeStep{50};

/// The length of a WAV file with the plain 44-byte header; zero for anything else.
std::chrono::microseconds LengthOf(const QString& clip) {
  constexpr qint64 HeaderSize = 44;
  constexpr qint64 ByteRateOffset = 28;
  QFile file(clip);
  const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(HeaderSize) : QByteArray();
  if (header.size() < HeaderSize) return {};
  const auto bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + ByteRateOffset);
  if (bytesPerSecond == 0) return {};
  return std::chrono::microseconds((file.size() - HeaderSize) * std::micro::den / bytesPerSecond);
}

bool IsListed(const std::vector<QString>& clips, int number) {
  return number >= 0 && number < std::ssize(clips);
}

class Silence final : public IAudioOutput {
 public:
  void Play(const QString&, double, bool) override {}
  void SetVolume(const QString&, double) override {}
  void Stop(const QString&) override {}
};

}  // namespace

AudioManager::AudioManager(AudioLibrary library, std::unique_ptr<IAudioOutput> output)
    : _library(std::move(library)), _output(output ? std::move(output) : std::make_unique<Silence>()) {}

void AudioManager::PlaySound(int number) {
  if (!IsListed(_library.Sounds, number)) return;
  const QString& clip = _library.Sounds[number];
  _soundEnds[number] = Clock::Current().Elapsed() + LengthOf(clip);
  if (_soundMuted) return;
  _output->Play(clip, 1, false);
  SoundPlayed.Dispatch(number);
}

void AudioManager::StopSound(int number) {
  if (_soundEnds.erase(number)) _output->Stop(_library.Sounds[number]);
}

bool AudioManager::IsSoundPlaying(int number) const {
  const auto end = _soundEnds.find(number);
  return end != _soundEnds.end() && Clock::Current().Elapsed() < end->second;
}

void AudioManager::PlayMusic(int number) {
  if (!IsListed(_library.Music, number) || IsMusicPlaying(number)) return;
  StopMusic();
  _music = number;
  _musicLevel = 1;
  _output->Play(_library.Music[number], _musicMuted ? 0 : MusicVolume, true);
}

void AudioManager::StopMusic() {
  if (const auto track = std::exchange(_music, std::nullopt)) _output->Stop(_library.Music[*track]);
  _fade.reset();
}

void AudioManager::FadeOutMusic(std::chrono::milliseconds duration) {
  if (!_music || _fade) return;
  _fade = Clock::Current().Every(FadeStep, [this, duration, end = Clock::Current().Elapsed() + duration] {
    const std::chrono::duration<double> left = end - Clock::Current().Elapsed();
    left.count() > 0 ? SetMusicLevel(left / duration) : StopMusic();
  });
}

void AudioManager::SetSoundMuted(bool muted) {
  _soundMuted = muted;
  if (!muted) return;
  for (const auto& [number, end] : _soundEnds) _output->Stop(_library.Sounds[number]);
}

void AudioManager::SetMusicMuted(bool muted) {
  _musicMuted = muted;
  SetMusicLevel(_musicLevel);
}

void AudioManager::SetMusicLevel(double level) {
  _musicLevel = level;
  if (_music) _output->SetVolume(_library.Music[*_music], _musicMuted ? 0 : MusicVolume * level);
}

}  // namespace zelmora::platform
