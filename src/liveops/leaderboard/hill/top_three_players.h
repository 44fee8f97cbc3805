#pragma once

#include <optional>
#include <span>

#include <QQuickItem>

#include "records/leaderboard.h"
#include "ui/avatars/avatar_view.h"

namespace zelmora::liveops {

/// One step of the podium: a player, their score and the prize of their rank.
class PodiumPlace : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_PROPERTY(bool, taken, Taken, false)
  ZELMORA_PROPERTY(QString, score, Score)
  /// The score counts trophies, and not wins.
  ZELMORA_PROPERTY(bool, withTrophy, WithTrophy, false)
  ZELMORA_PROPERTY(QString, prize, Prize)

 public:
  /// Either may be null.
  void Show(const records::LeaderBoardUser* user, const records::LeaderBoardPrizeViewModel* prize, bool withTrophy);
};

/// The three best players of a board, and the countdown to its reset.
class TopThreePlayers : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCES(zelmora::liveops::PodiumPlace, players)
  ZELMORA_REFERENCE(QQuickItem, timerSection)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerText)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, timerStaticText)
  ZELMORA_PROPERTY(bool, dim, Dim, false)

 public:
  Event<> OnTimerFinished;

  /// The countdown runs only while the widget is active; no date hides it.
  void SetTimer(std::optional<DateTime> endDate);
  void SetTimerStaticText(const QString& textKey) { _timerStaticText->SetTextByKey(textKey); }
  void UpdatePlayersView(std::span<const records::LeaderBoardUser> best,
                         std::span<const records::LeaderBoardPrizeViewModel> prizes, bool withTrophy);

 protected:
  void OnEnable() override { SetTimer(_endDate); }
  void OnDisable() override { CancelPreviousInitOperation(); }

 private:
  Task<> CountDown(DateTime end, CancellationToken cancel);
  void ShowRemaining(TimeSpan remaining);

  std::optional<DateTime> _endDate;
};

}  // namespace zelmora::liveops
