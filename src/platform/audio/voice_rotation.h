#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QFile>
#include <QStringList>

#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Which of a clip's voices sounds its next start: a silent one, so that quick repeats such as a deal ring on together,
/// and only when every voice is busy the one that started longest ago, cut off.
class VoiceRotation {
 public:
  explicit VoiceRotation(std::size_t voices) : _startedAt(voices, 0) {}

  std::size_t Next(const std::function<bool(std::size_t)>& isSounding) {
    std::size_t chosen = 0;
    for (std::size_t voice = 1; voice < _startedAt.size(); ++voice) {
      const bool freer = !isSounding(voice) && isSounding(chosen);
      const bool alike = isSounding(voice) == isSounding(chosen);
      if (freer || (alike && _startedAt[voice] < _startedAt[chosen])) chosen = voice;
    }
    _startedAt[chosen] = ++_starts;
    return chosen;
  }

  std::size_t Size() const { return _startedAt.size(); }

 private:
  std::vector<unsigned long long> _startedAt;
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
