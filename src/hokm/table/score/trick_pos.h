#pragma once

#include <vector>

#include "hokm/match/timing/hokm_animation_timing_provider.h"
#include "table/intro/timed_behaviour.h"
#include "ui/text/custom_text.h"

namespace zelmora::hokm {

/// The small stack of cards that stands for one trick; its template is `TrickStack`.
class TrickIcon : public table::TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT

 public:
  using TimedBehaviour::TimedBehaviour;

  /// Pops up where it is, and moves to a local position.
  Task<> FlyToTrickPos(QPointF position);
};

/// The tricks that one team has won in this hand; its template is `TrickCounter`.
class TrickPos : public table::TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, counterText)
  /// Holds the icons, the first at its centre.
  ZELMORA_REFERENCE(QQuickItem, tray)
  ZELMORA_REFERENCE(QQuickItem, startPoint)
  ZELMORA_PROPERTY(QPointF, tricksDistance, TricksDistance)
  ZELMORA_PROPERTY(bool, playerTeam, PlayerTeam)
  ZELMORA_PROPERTY(int, trickCount, TrickCount)

 public:
  using TimedBehaviour::TimedBehaviour;

  void UpdateTricks(int trickCount);
  void ResetTricks();

 private:
  void Awake() override { ResetTricks(); }
  Task<> ShowAnimation(TrickIcon* icon, int place);
  void ShowCount();

  std::vector<TrickIcon*> _tricks;
};

}  // namespace zelmora::hokm
