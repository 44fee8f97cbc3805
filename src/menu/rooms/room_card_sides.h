#pragma once

#include <QQuickItem>

#include "core/behaviour/common_behaviour.h"
#include "platform/tween/tween.h"

namespace zelmora::menu {

/// The two sides of a room's card. The back holds the room's description, which scrolls by itself until it is touched.
class RoomCardSides : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, frontView)
  ZELMORA_REFERENCE(QQuickItem, backView)
  /// A `Flickable`.
  ZELMORA_REFERENCE(QQuickItem, infoScrollRect)

 public:
  using CommonBehaviour::CommonBehaviour;

  /// These two do nothing when that side is shown or on its way.
  Q_INVOKABLE void ShowFrontOfTheTable();
  Q_INVOKABLE void ShowBackOfTheTable();
  /// The player has taken hold of the description.
  Q_INVOKABLE void OnManualScroll();
  /// Shows the front at once.
  void ResetToFront();

 private:
  void OnDisable() override { _autoScroll.Kill(); }
  /// Gives up the turn and the scrolling that are under way.
  void Stop();
  Task<> Turn(QQuickItem* from, QQuickItem* to);
  void StartAutoScroll();

  bool _isShowingInfo = false;
  bool _infoWasManuallyScrolled = false;
  Tween _autoScroll;
};

}  // namespace zelmora::menu
