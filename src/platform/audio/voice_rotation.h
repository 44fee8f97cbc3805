#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include <QFile>
#include <QStringList>

#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Which of a clip's voices sounds its next start: a silent one, so that quick repeats such as a deal ring on together.
/// When every voice is busy the clip gains a round of voices, one for each take, up to `MostVoices`; only past that
/// does the one that started longest ago give way, cut off. Voice v sounds take v modulo the takes, so the rounds keep
/// the takes in turn.
class VoiceRotation {
 public:
  /// A coin every 50 ms that rings for a third of a second needs seven voices; a clip repeated faster than that is
  /// cut rather than heard as a roar.
  static constexpr std::size_t FirstVoices = 4;
  static constexpr std::size_t MostVoices = 8;

  /// A fixed set of voices.
  explicit VoiceRotation(std::size_t voices) : _startedAt(voices, 0), _round(voices), _most(voices) {}

  /// The voices of a clip that comes in `takes` takes: at least `FirstVoices`, and a whole number of rounds of takes,
  /// so that each take comes as often as the others.
  static VoiceRotation ForTakes(std::size_t takes) {
    const std::size_t round = std::max<std::size_t>(takes, 1);
    const std::size_t first = (FirstVoices + round - 1) / round * round;
    VoiceRotation rotation(first);
    rotation._round = round;
    rotation._most = std::max(first, MostVoices / round * round);
    return rotation;
  }

  std::size_t Next(const std::function<bool(std::size_t)>& isSounding) {
    std::size_t chosen = 0;
    for (std::size_t voice = 1; voice < _startedAt.size(); ++voice) {
      const bool freer = !isSounding(voice) && isSounding(chosen);
      const bool alike = isSounding(voice) == isSounding(chosen);
      if (freer || (alike && _startedAt[voice] < _startedAt[chosen])) chosen = voice;
    }
    if (isSounding(chosen) && _startedAt.size() + _round <= _most) {
      chosen = _startedAt.size();
      _startedAt.resize(_startedAt.size() + _round, 0);
    }
    _startedAt[chosen] = ++_starts;
    return chosen;
  }

  std::size_t Size() const { return _startedAt.size(); }
  /// The most voices that `Next` ever hands out, so that they can all be ready before the repeats come.
  std::size_t Most() const { return _most; }

 private:
  std::vector<unsigned long long> _startedAt;
  std::size_t _round;
  std::size_t _most;
  unsigned long long _starts = 0;
};

/// The takes of a clip: "x.wav" itself, then the further takes "x.2.wav", "x.3.wav" and so on that lie beside it.
inline QStringList TakesOf(const QString& clip) {
  QStringList takes{clip};
  if (!clip.endsWith(u".wav"_s)) return takes;
  const QString stem = clip.chopped(4);
  for (int take = 2; QFile::exists(u"%1.%2.wav"_s.arg(stem).arg(take)); ++take) {
    takes << u"%1.%2.wav"_s.arg(stem).arg(take);
  }
  return takes;
}

}  // namespace zelmora::platform
