#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/properties.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"

namespace zelmora::shop {

/// Counts down to a reward that comes back in time. It runs whenever it is shown and asks for its target each second,
/// so it follows a claim. Its template is `CountdownBoxes`.
class RewardCountdown : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Two digits each. Whole days are not shown.
  ZELMORA_PROPERTY(QString, hours, Hours)
  ZELMORA_PROPERTY(QString, minutes, Minutes)
  ZELMORA_PROPERTY(QString, seconds, Seconds)
  ZELMORA_PROPERTY(bool, ready, Ready, false)

 public:
  void CountTo(std::function<DateTime()> target);
  /// Asks the clock, where `Ready` is as old as the last tick.
  [[nodiscard]] bool IsDue() const;

 private:
  void OnEnable() override;
  void OnDisable() override { _ticking.Cancel(); }
  Task<> Tick(CancellationToken cancel);

  std::function<DateTime()> _target;
  CancellationSource _ticking;
};

}  // namespace zelmora::shop
