#include "gofish/hand/hand_cards_arranger.h"

#include "table/cards/fan_layout.h"

namespace zelmora::gofish {

Pose HandCardsArranger::PlaceOf(int index, int count) const {
  return table::SlotOfFan((count - 1) / 2.0 - index, count, {DistanceRange, RotationRange});
}

std::vector<Pose> HandCardsArranger::Places(int count) const {
  std::vector<Pose> places;
  for (int index = 0; index < count; ++index) places.push_back(PlaceOf(index, count));
  return places;
}

}  // namespace zelmora::gofish
