/*
 * Calls `FollowReach` whenever `distanceRange` changes.
 */
#include "table/cards/hand.h"

namespace zelmora::table {

void Hand::WatchReach() {
  connect(this, &Hand::distanceRangeChanged, this, [this] { FollowReach(); });
}

}  // namespace zelmora::table
