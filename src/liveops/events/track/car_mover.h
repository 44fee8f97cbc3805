#pragma once

#include "platform/scene/component.h"

namespace zelmora::liveops {

/// One member's car, as far along its track as the score allows. Its template is `RaceLane`.
class CarMover : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// From 0 at the start to 1 at the finish. The car and the lane's fill follow it.
  ZELMORA_PROPERTY(double, progress, Progress, 0)
  ZELMORA_PROPERTY(int, score, Score, 0)
  ZELMORA_PROPERTY(QString, suitPicture, SuitPicture)
  ZELMORA_PROPERTY(bool, mine, Mine, false)

 public:
  using Component::Component;

  void Init(int score, int goal, const QString& suitPicture, bool isLocal, int liveOpsType);
  void SetPositionWithoutAnimation() { SetProgress(ProgressOf(_score)); }
  /// Drives from the score that was shown last, and remembers the new one on arrival.
  Task<> SetPositionWithAnimation();

 private:
  [[nodiscard]] double ProgressOf(int score) const;

  int _scoreLimit = 0;
  int _liveOpsType = 0;
};

}  // namespace zelmora::liveops
