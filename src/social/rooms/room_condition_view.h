/*
 * Holds the list of choices and the position in it; the chosen number is looked up on demand, so
 * the two cannot disagree.
 */
#pragma once

#include <vector>

#include <QQuickItem>

#include "ui/text/custom_text.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// Chooses one of a few numbers with two arrows.
class RoomConditionView : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, nextConditionButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, previousConditionButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, conditionText)

 public:
  void SetConditions(std::vector<int> values, std::size_t defaultIndex);
  // Throws std::out_of_range while the list is empty, so SetConditions must come first, with at
  // least one value and a default index inside the list.
  [[nodiscard]] int GetSelectedCondition() const { return _conditions.at(_currentIndex); }

 private:
  void Awake() override;
  void ShowCondition(std::size_t index);

  std::vector<int> _conditions;
  std::size_t _currentIndex = 0;
};

}  // namespace zelmora::social
