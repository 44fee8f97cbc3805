/*
 * Fits the event bucket into the shared leaderboard page. The overrides supply the page type, the
 * board and the player's own entry, while the private methods follow the checker's state and close
 * the page when the bucket is over.
 */
#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/bucket/leaderboard_prize_handler.h"
#include "liveops/leaderboard/page/leaderboard_overlay_page_base.h"

namespace zelmora::liveops {

/// The players of the event bucket, with the time that is left and, once it has ended, the claim of the prize.
class LocalLeaderBoardOverlayPage : public LeaderboardOverlayPage_Base {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::LeaderboardPrizeHandler, prizeHandler)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timeText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, stateText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, infoText)

 public:
  [[nodiscard]] ui::OverlayPageType GetOverlayPageType() const override {
    return ui::OverlayPageType::LocalLeaderBoard;
  }
  [[nodiscard]] const records::LeaderBoardUser* LocalUserInLeaderboard() const override {
    return FindLocalUser(Leaderboard().TopUsers);
  }

 protected:
  Task<records::HokmLeaderboard> GetLeaderboard(CancellationToken cancel) override;
  void OnInitializeLeaderboard() override;

 private:
  void Init(LocalLeaderboardStateChecker& checker);
  void LeaderboardStateCheck(records::BucketStateDto state);
  // LeaderboardStateCheck starts this without awaiting it, so the state may have moved on before
  // it resumes.
  Task<> ShowResult();
  void LocalLeaderboardExpired();

  Injection _injection{this, &LocalLeaderBoardOverlayPage::Init};
  // Set by Init. The methods that read or fetch the bucket do not test it for null, so injection
  // has to come first.
  LocalLeaderboardStateChecker* _checker = nullptr;
};

}  // namespace zelmora::liveops
