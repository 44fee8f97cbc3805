#pragma once

#include <QQuickItem>

#include "ui/pages/tab_button.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::liveops {

/// The league leaderboard's tab, whose title names the player's league.
class LeaderboardLeagueTab : public ui::TabInPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, titleText)

 protected:
  void OnEnable() override;
};

/// Opens the league leaderboard.
class LeaderboardTabButton : public ui::TabButton {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void ButtonClicked() override;
};

}  // namespace zelmora::liveops
