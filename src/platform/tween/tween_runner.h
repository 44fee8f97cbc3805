#pragma once

#include <memory>
#include <vector>

#include "platform/tween/timeline.h"

namespace zelmora::platform {

/// Owns the timelines that play by themselves and steps them in each frame. The frame loop holds it, and only for as
/// long as something plays.
class TweenRunner {
 public:
  /// Plays the timeline from now on.
  static Tween Play(std::shared_ptr<Timeline> timeline);
  /// Stops stepping the timeline, for a sequence to take it over.
  static void Release(const Timeline& timeline);
  /// Jumps to `time`, which includes the delay, and ends the timeline if that is its end.
  static void Seek(const std::shared_ptr<Timeline>& timeline, Duration time, Timeline::Callbacks callbacks);
  [[nodiscard]] static std::vector<Tween> TweensOf(const QObject* target);

 private:
  struct Entry {
    std::shared_ptr<Timeline> Play;  ///< None once released.
    Duration StartedAt;
  };

  [[nodiscard]] static Entry* Find(const Timeline& timeline);
  void Step();

  std::vector<Entry> _entries;
  Subscription _frames;
};

}  // namespace zelmora::platform
