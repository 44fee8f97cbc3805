/*
 * Turns clip numbers into calls on an audio output while keeping its own record of what sounds and
 * until when. A sound's clips are measured once from their WAV files and sorted by length; a start
 * picks one, notes its end on the game's clock and only then, unless muted, reaches the output.
 * Playback state is therefore read from that record and never asked of the output. Music is a
 * single track whose volume comes from a fade level and the mute flag together.
 */
#include "platform/audio/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include "platform/vocabulary.h"

namespace zelmora::platform {
namespace {

constexpr double MusicVolume = 0.5;
constexpr std::chrono::milliseconds FadeStep{50};

/// How long a clip lasts, from a WAV file with the plain 44-byte header; zero for anything else.
struct Measure {
  std::chrono::microseconds Duration{};
  /// Until its last 50 ms that are within 40 dB of its loudest 50 ms: a room's tail that has fallen further is heard
  /// by nobody, though it still runs on in the file. Only 16-bit samples are looked into; for others, the duration.
  std::chrono::microseconds Heard{};
};

Measure MeasureOf(const QString& clip) {
  constexpr qint64 HeaderSize = 44;
  constexpr qint64 FormatOffset = 20;
  constexpr qint64 ChannelsOffset = 22;
  constexpr qint64 ByteRateOffset = 28;
  constexpr qint64 BitsOffset = 34;
  constexpr double SilenceDb = 40;
  QFile file(clip);
  const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(HeaderSize) : QByteArray();
  if (header.size() < HeaderSize) return {};
  const auto bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + ByteRateOffset);
  if (bytesPerSecond == 0) return {};
  // With 88200 bytes per second, 176400 bytes of samples give 2000000 microseconds.
  const auto timeOf = [&](qint64 bytes) { return std::chrono::microseconds(bytes * std::micro::den / bytesPerSecond); };
  const Measure whole{.Duration = timeOf(file.size() - HeaderSize), .Heard = timeOf(file.size() - HeaderSize)};
  const auto channels = qFromLittleEndian<quint16>(header.constData() + ChannelsOffset);
  if (qFromLittleEndian<quint16>(header.constData() + FormatOffset) != 1 || channels == 0 ||
      qFromLittleEndian<quint16>(header.constData() + BitsOffset) != 16) {
    return whole;
  }

  const QByteArray data = file.readAll();
  const qint64 frames = data.size() / 2 / channels;
  // Frames in 50 ms: 176400 bytes per second in stereo give 176400 / 2 / 2 / 20 = 2205. The
  // minimum of 1 keeps the window from being empty at very low rates.
  const qint64 window = std::max<qint64>(1, bytesPerSecond / 2 / channels / 20);
  const auto energyAt = [&](qint64 frame) {
    double energy = 0;
    for (int channel = 0; channel < channels; ++channel) {
      const double sample = qFromLittleEndian<qint16>(data.constData() + 2 * (frame * channels + channel));
      energy += sample * sample;
    }
    return energy;
  };
  // The energy of the 50 ms that end at each frame; where the last loud enough stretch ends, the clip is heard to.
  std::vector<double> ending(frames);
  double energy = 0;
  for (qint64 frame = 0; frame < frames; ++frame) {
    // A running sum: the new frame enters and the one that leaves the window is taken off, so the
    // cost does not grow with the window. Squares of 16-bit samples are whole numbers, which a
    // double adds and subtracts here without rounding drift.
    energy += energyAt(frame) - (frame >= window ? energyAt(frame - window) : 0);
    ending[frame] = energy;
  }
  const double loudest = frames ? std::ranges::max(ending) : 0;
  // A clip without frames or with nothing but zero samples has no loudest stretch to compare with,
  // so its full length counts as heard.
  if (loudest <= 0) return whole;
  // Energy is amplitude squared, so 40 dB is a factor of 10^-4, or one hundredth of the amplitude.
  const double floor = loudest * std::pow(10, -SilenceDb / 10);
  qint64 last = frames - 1;
  while (last > 0 && ending[last] <= floor) --last;
  // Adding one turns the index of the last loud frame into a count of frames, and two bytes per
  // channel turn that into bytes.
  return {.Duration = whole.Duration, .Heard = timeOf((last + 1) * 2 * channels)};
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
  // The search cannot miss, because LengthsOf adds the numbered clip itself. It need not come
  // first, as the list is sorted by length.
  Start(number, clip, std::ranges::find(LengthsOf(number), clip, &Length::Clip)->Heard);
}

void AudioManager::PlaySoundWithin(int number, std::chrono::microseconds room) {
  if (!IsListed(_library.Sounds, number)) return;
  const auto& lengths = LengthsOf(number);
  // For lengths of 1, 2 and 4 s and a room of 3 s this finds 4 s, and the one before it, 2 s, is
  // played. A room of exactly 2 s also gives 2 s; a room of 0.5 s finds the first entry, which is
  // then used itself.
  const auto longer = std::ranges::upper_bound(lengths, room, {}, &Length::Duration);
  const Length& chosen = longer == lengths.begin() ? *longer : *std::prev(longer);
  Start(number, chosen.Clip, chosen.Heard);
}

void AudioManager::Start(int number, const QString& clip, std::chrono::microseconds length) {
  // Only another length of the same sound is stopped. A repeat of the same clip goes to the output
  // without a stop, so that the earlier start may ring on.
  if (const auto sounding = _sounding.find(number); sounding != _sounding.end() && sounding->second.Clip != clip) {
    _output->Stop(sounding->second.Clip);
  }
  // Must come before the mute check, so that IsSoundPlaying answers the same whether or not
  // anything is audible.
  _sounding[number] = {.Clip = clip, .End = Clock::Current().Elapsed() + length};
  if (_soundMuted) return;
  _output->Play(clip, 1, false);
  SoundPlayed.Dispatch(number);
}

const std::vector<AudioManager::Length>& AudioManager::LengthsOf(int number) {
  auto [found, isNew] = _lengths.try_emplace(number);
  if (!isNew) return found->second;
  const QString& clip = _library.Sounds[number];
  const auto add = [&](const QString& path) {
    const Measure measure = MeasureOf(path);
    found->second.push_back({.Duration = measure.Duration, .Heard = measure.Heard, .Clip = path});
  };
  add(clip);
  const QFileInfo whole(clip);
  const QDir folder = whole.dir();
  static const QRegularExpression stretch(u"^\\.last_\\d+\\.wav$"_s);
  for (const QString& name : folder.entryList({whole.completeBaseName() + u".last_*.wav"_s}, QDir::Files)) {
    // The wildcard also admits names such as "x.last_long.wav"; the pattern keeps those with
    // digits alone. The digits are not used as a length, which is measured from the file.
    if (!stretch.match(name.mid(whole.completeBaseName().size())).hasMatch()) continue;
    add(folder.filePath(name));
  }
  std::ranges::sort(found->second, {}, &Length::Duration);
  return found->second;
}

void AudioManager::StopSound(int number) {
  // Extracting also forgets the end time, so IsSoundPlaying is false at once. A sound with no
  // record gives an empty node and no stop.
  if (const auto sounding = _sounding.extract(number)) _output->Stop(sounding.mapped().Clip);
}

bool AudioManager::IsSoundPlaying(int number) const {
  const auto sounding = _sounding.find(number);
  return sounding != _sounding.end() && Clock::Current().Elapsed() < sounding->second.End;
}

void AudioManager::PlayMusic(int number) {
  if (!IsListed(_library.Music, number) || IsMusicPlaying(number)) return;
  // Must run before the new number is stored: it stops the old track by its number and drops a
  // running fade, which would otherwise go on to silence the new track.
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
  // A second call during a fade changes nothing; the first one keeps its end time.
  if (!_music || _fade) return;
  _fade = Clock::Current().Every(FadeStep, [this, duration, end = Clock::Current().Elapsed() + duration] {
    const std::chrono::duration<double> left = end - Clock::Current().Elapsed();
    // The level follows the clock, not a count of steps: 100 ms into a fade of 400 ms it is 0.75,
    // a volume of 0.375. With a duration of zero nothing is left at the first step, so the
    // division is not reached.
    left.count() > 0 ? SetMusicLevel(left / duration) : StopMusic();
  });
}

void AudioManager::SetSoundMuted(bool muted) {
  _soundMuted = muted;
  if (!muted) return;
  // The records stay, so the sounds still count as playing until their end times. Unmuting does
  // not start them again.
  for (const auto& [number, sounding] : _sounding) _output->Stop(sounding.Clip);
}

void AudioManager::SetMusicMuted(bool muted) {
  _musicMuted = muted;
  SetMusicLevel(_musicLevel);
}

void AudioManager::SetMusicLevel(double level) {
  // Stored even while muted, so that unmuting in the middle of a fade returns to the level the
  // fade has reached.
  _musicLevel = level;
  if (_music) _output->SetVolume(_library.Music[*_music], _musicMuted ? 0 : MusicVolume * level);
}

}  // namespace zelmora::platform
