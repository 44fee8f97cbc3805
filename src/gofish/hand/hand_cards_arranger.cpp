#include "gofish/hand/hand_cards_arranger.h"

#include "table/cards/fan_layout.h"

namespace zelmora::gofish {

Pose HandCardsArranger::PlaceOf(int index, int count) const {
  const table::Pose slot = table::SlotOfFan((count - 1) / 2.0 - index, count, {DistanceRange, RotationRange});
  return {slot.Position, slot.Rotation};
}

}  // namespace zelmora::gofish
