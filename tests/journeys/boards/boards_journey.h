#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "liveops/leaderboard/rows/leaderboard_view_model.h"
#include "support/journey/menu_steps.h"

namespace zelmora::test {

using standin::Fault;

/// The steps that the journeys of both leaderboards share.
class BoardsJourney : public Journey {
 public:
  /// The list's rows that are in sight, from the top.
  std::vector<liveops::LeaderboardViewModel*> Rows() {
    std::vector<liveops::LeaderboardViewModel*> rows;
    for (QQuickItem* row : FindAll(u"Rows/Row"_s)) rows.push_back(qobject_cast<liveops::LeaderboardViewModel*>(row));
    std::ranges::sort(rows, {}, &QQuickItem::y);
    return rows;
  }

  static int RankOf(QQuickItem* row) { return row->findChild<ui::CustomText*>(u"Rank"_s)->Text().toInt(); }

  std::vector<int> Ranks() {
    std::vector<int> ranks;
    std::ranges::transform(Rows(), std::back_inserter(ranks), RankOf);
    return ranks;
  }

  /// The rank in the player's own row of the list, if all of that row is in sight; else 0.
  int OwnRankInSight() {
    const QQuickItem* list = Find(u"Rows"_s);
    for (auto* row : Rows()) {
      const QRectF place = row->mapRectToItem(list, row->boundingRect());
      if (row->IsLocalPlayer() && place.top() >= 0 && place.bottom() <= list->height()) return RankOf(row);
    }
    return 0;
  }

  void DragListUp() {
    QQuickItem* list = Find(u"Rows"_s);
    Drag(PointOf(list, {0.3, 0.7}), PointOf(list, {0.3, 0.3}), 400ms);
    Advance(1s);
  }
};

}  // namespace zelmora::test
