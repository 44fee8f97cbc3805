#pragma once

#include <QQuickItem>

#include "liveops/leaderboard/hill/top_three_players.h"
#include "records/room.h"
#include "ui/state/dim_object.h"

namespace zelmora::liveops {

/// A table's king-of-the-hill event: its podium, dimmed between rounds, and the player's wins while a round runs. Its
/// template is `KingOfTheHillBoard`.
class KingOfTheHillView : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::liveops::TopThreePlayers, topThreePlayers)
  ZELMORA_REFERENCES(zelmora::ui::DimObject, objectsToDim)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, currentPlayerWinCount)
  ZELMORA_REFERENCE(QQuickItem, currentPlayerSection)

 public:
  /// The countdown has run out, so the owner should fetch the event again.
  [[nodiscard]] Event<>& OnUpdateKingOfTheHillRequested() const { return _topThreePlayers->OnTimerFinished; }

  void SetData(const std::optional<records::KOTHEventMetaVM>& eventData);
  void UpdateUI(const std::optional<records::HokmLeaderboard>& leaderboard);
  /// Throws `std::invalid_argument` for a code that names no state.
  void SetState(records::KOTHEventState eventDataEventState);
  void SetDim(bool isDim);
  void ShowLeaderboardData(const records::HokmLeaderboard& leaderboard, bool isTrophyBase);
  void SetLocalPlayerActive(bool isActive) { _currentPlayerSection->setVisible(isActive); }
  void SetLocalPlayerViewData(const std::optional<records::LeaderBoardUser>& currentUser);
};

}  // namespace zelmora::liveops
