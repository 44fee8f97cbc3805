/*
 * Fills a rank badge with its medal and number, and colours the number when badge pictures are
 * set.
 */
#include "liveops/events/track/live_ops_rank.h"

#include <algorithm>

namespace zelmora::liveops {

void LiveOpsRank::Initialize(int rank) {
  constexpr int PodiumPlaces = 3;
  const bool isShown = !_badges.isEmpty() || (rank >= 1 && rank <= PodiumPlaces);
  _medal->SetActive(isShown);
  _rankText->SetActive(isShown);
  if (!isShown) return;
  _rankText->SetText(rank);
  if (_badges.isEmpty()) return _medal->SetImage(Format(u"races/medal_{0}", rank));
  // With three badges, rank 5 is clamped to 3 and takes index 2.
  _medal->SetImage(_badges[std::clamp<qsizetype>(rank, 1, _badges.size()) - 1]);
  _rankText->SetColor(rank <= PodiumPlaces ? _podiumTextColor : _otherTextColor);
}

}  // namespace zelmora::liveops
