#pragma once

#include "core/behaviour/common_behaviour.h"

namespace zelmora::core {

/// Scales itself, with the picture inside it, until it is as wide as the canvas.
class BackgroundFitter : public CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Awake() override;
  void Fit();
};

}  // namespace zelmora::core
