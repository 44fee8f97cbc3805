#pragma once

#include "core/behaviour/common_behaviour.h"

namespace zelmora::app {

/// The carpet that is rolled up as the intro begins.
class IntroCarpet : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Its animation calls this when it ends.
  Q_INVOKABLE void hideCarpet() { SetActive(false); }
};

}  // namespace zelmora::app
