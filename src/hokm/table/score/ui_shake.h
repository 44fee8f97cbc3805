#pragma once

#include "core/behaviour/common_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::hokm {

/// Rattles what it holds whenever a card cuts.
class UIShake : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CommonBehaviour::CommonBehaviour;

  void StartShake();
  void StopShake();

 private:
  void Awake() override;

  Tween _shake;
};

}  // namespace zelmora::hokm
