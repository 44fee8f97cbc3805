#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/bucket/local_leaderboard_state_checker.h"
#include "ui/pages/open_page_buttons.h"

namespace zelmora::liveops {

/// The home page's way to the event bucket: a button that shows, with the countdown, while there is something to see.
/// Its template is `BucketShortcut`.
class LocalLeaderboardHandler : public ui::OpenOverlayPageButton {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, timerText, TimerText)
  ZELMORA_PROPERTY(bool, hasEnded, HasEnded, false)

 private:
  void Init(LocalLeaderboardStateChecker& checker);
  void LeaderboardStateCheck(records::BucketStateDto state);

  Injection _injection{this, &LocalLeaderboardHandler::Init};
};

}  // namespace zelmora::liveops
