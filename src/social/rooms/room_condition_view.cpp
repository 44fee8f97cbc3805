/*
 * Steps through a list of numbers with two arrows, each of which is switched off at its end of the
 * list.
 */
#include "social/rooms/room_condition_view.h"

namespace zelmora::social {

void RoomConditionView::Awake() {
  _nextConditionButton->OnButtonClicked.Subscribe(this, [this] { ShowCondition(_currentIndex + 1); });
  // The index is unsigned, so stepping back from 0 would wrap to a huge value; the disabled arrow
  // prevents that step.
  _previousConditionButton->OnButtonClicked.Subscribe(this, [this] { ShowCondition(_currentIndex - 1); });
}

void RoomConditionView::SetConditions(std::vector<int> values, std::size_t defaultIndex) {
  _conditions = std::move(values);
  ShowCondition(defaultIndex);
}

void RoomConditionView::ShowCondition(std::size_t index) {
  // Stored first, because GetSelectedCondition reads it on the next line.
  _currentIndex = index;
  _conditionText->SetText(GetSelectedCondition());
  _nextConditionButton->SetInteractable(index + 1 < _conditions.size());
  _previousConditionButton->SetInteractable(index > 0);
}

}  // namespace zelmora::social
