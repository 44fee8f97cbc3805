#pragma once

#include "platform/tween/tween.h"
#include "table/intro/timed_behaviour.h"

namespace zelmora::table {

/// A seat as the table's intro brings it in.
class IntroSeat : public TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, namePlate)

 public:
  using TimedBehaviour::TimedBehaviour;

  /// The seat pops up, and its name plate drops into place.
  Sequence DoAvatarIntro();
  void SetVisibility(bool visible) { setOpacity(visible ? 1 : 0); }
};

}  // namespace zelmora::table
