#pragma once

#include <optional>

#include "platform/input/pointer.h"
#include "platform/tween/animate.h"
#include "table/cards/pose.h"
#include "table/intro/timed_behaviour.h"

// A card of either table, apart from its face and its game's rules.
namespace zelmora::table {

/// One card on a table. It runs one move at a time, knows its place in the fan of the hand that holds it, takes the
/// player's input only while it is interactable, and has a dimmed look, which its template draws.
class CardView : public TimedBehaviour {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_PROPERTY(bool, dim, Dim)

 public:
  using TimedBehaviour::TimedBehaviour;

  /// Turns and moves the card together, after `delay`; a new move stops the running one where it is.
  Tween MoveTo(Pose pose, Space space, TweenTime time, TweenTime delay = {}, Ease ease = Ease::OutQuad);
  /// At once, rather than at the next frame; it also stops the running move.
  void PlaceAt(Pose pose, Space space);
  void StopMoving() { _moveSequence.Kill(); }
  /// Follows a dragging finger at once, kept inside `area` where there is one. A second finger on the screen holds it
  /// still; false then.
  bool FollowFinger(const PointerEvent& event, QQuickItem* area = nullptr);

  [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

  /// Its place in the fan of its hand, in the hand's space; none while it belongs to no fan.
  [[nodiscard]] const std::optional<Pose>& Slot() const { return _slot; }
  void SetSlot(std::optional<Pose> slot) { _slot = slot; }

 protected:
  virtual void OnInteractableChanged() {}

 private:
  Tween _moveSequence;
  bool _isInteractable = false;
  std::optional<Pose> _slot;
};

}  // namespace zelmora::table
