#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/tween/animate.h"

namespace zelmora::table {

/// A gleam that sweeps across its parent, again and again, while it is active.
class ShineObject : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  /// Sweeps a second, the pause aside.
  ZELMORA_PROPERTY(double, speed, Speed, 1)

 public:
  using CommonBehaviour::CommonBehaviour;

 private:
  static constexpr auto Pause = 2s;

  void OnEnable() override {
    const double reach = 2 * width();
    _sequence = Sequence(this)
                    .Append(Animate(this).MoveLocalXTo(reach, 1s / _speed).From(-reach).SetEase(Ease::Linear))
                    .AppendInterval(Pause)
                    .SetLoops(Forever);
  }
  void OnDisable() override { _sequence.Kill(); }

  Tween _sequence;
};

}  // namespace zelmora::table
