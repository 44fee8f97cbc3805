#pragma once

#include <QQuickItem>

#include "session/catalogues/picture_catalogues.h"
#include "session/wallet/wallet.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::liveops {

/// The head of the league leaderboard: the player's league with its range of trophies, and the league that follows.
class LeaderboardPageInfoHandler : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, leagueText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, leagueRangeText)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, leagueImage)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, nextLeagueText)
  ZELMORA_REFERENCE(zelmora::ui::CustomImage, nextLeagueImage)
  ZELMORA_PROPERTY(bool, hasNextLeague, HasNextLeague, false)

 public:
  void SetInfo();

 private:
  void Init(session::Wallet& wallet, session::LeaguesIconContainer& leagueIcons);

  Injection _injection{this, &LeaderboardPageInfoHandler::Init};
  const session::Wallet* _wallet = nullptr;
  const session::LeaguesIconContainer* _leagueIcons = nullptr;
};

}  // namespace zelmora::liveops
