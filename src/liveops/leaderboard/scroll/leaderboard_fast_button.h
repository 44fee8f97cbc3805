#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/scroll/leaderboard_fast_scroll_handler.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::liveops {

/// Scrolls a leaderboard to its top or its bottom. It shows while the list moves, and fades once that has rested.
class LeaderboardFastButton : public ui::CustomButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardFastScrollHandler, scrollHandler)
  ZELMORA_PROPERTY(zelmora::liveops::LeaderboardFastScrollHandler::Direction, direction, Direction)
  /// Whether it can be pressed. The template fades it in and out.
  ZELMORA_PROPERTY(bool, offered, Offered, false)

 protected:
  void componentComplete() override;

 private:
  void OnScrolling();
  void OnRested();

  Timer _rest;
};

}  // namespace zelmora::liveops
