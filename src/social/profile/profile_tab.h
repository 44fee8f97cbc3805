/*
 * Declares the statistics tab, whose Show refills the league, the balances, the record and the
 * avatar. Only the league badges are injected here; the wallet and the user data are inherited
 * members.
 */
#pragma once

#include <QQuickItem>

#include "session/catalogues/picture_catalogues.h"
#include "ui/avatars/avatar_view.h"
#include "ui/cells/profile_vitrin_podium.h"
#include "ui/pages/tab_in_page.h"

namespace zelmora::social {

/// The profile's statistics, read afresh at every showing from what the client holds.
class ProfileTab : public ui::TabInPage {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, leagueInfoPodium)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, trophyInfoPodium)
  ZELMORA_REFERENCE(zelmora::ui::ProfileVitrinPodium, levelInfoPodium)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, coinsAmount)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, chipAmount)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, totalGames)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, wins)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, loses)

 public:
  // Nothing is subscribed to here, so a balance that changes while the tab is open appears at the
  // next call.
  void Show() override;

 private:
  // Keeps the address only, so the container must outlive the tab.
  void Init(session::ILeaguesIconContainer& leagueIcons) { _leaguesIconContainer = &leagueIcons; }
  void ShowLeague();
  void ShowBalances();
  void ShowRecord();

  Injection _injection{this, &ProfileTab::Init};
  // Null until Init has run. ShowLeague uses it without a test once a league has an asset, so the
  // injection must come before the first showing.
  const session::ILeaguesIconContainer* _leaguesIconContainer = nullptr;
};

}  // namespace zelmora::social
