#pragma once

#include <QQuickItem>

#include "session/catalogues/picture_catalogues.h"
#include "ui/lobby/league_item_view.h"
#include "ui/pages/overlay_page.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::liveops {

/// One rung of the ladder of leagues. Its template is `LeagueRung`.
class LeagueTierView : public ui::LeagueItemView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(QString, badge, Badge)
  ZELMORA_PROPERTY(bool, current, Current, false)
};

/// The ladder of all leagues, under the player's own with what a win and a loss are worth in it.
class LeagueOverlayPage : public ui::OverlayPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, leagueItemsParent)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, leagueImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, leagueTitleText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, winTrophyText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, loseTrophyText)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override { return ui::OverlayPageType::League; }
  void OpenTab(int tabNumber, ui::IPageData pageData) override;

 private:
  void Init(session::LeaguesIconContainer& leagueIcons) { _leagueIcons = &leagueIcons; }
  void SetCurrentLeague(const records::LevelDTO& league);

  Injection _injection{this, &LeagueOverlayPage::Init};
  const session::LeaguesIconContainer* _leagueIcons = nullptr;
  std::vector<LeagueTierView*> _leagueItems;
};

}  // namespace zelmora::liveops
