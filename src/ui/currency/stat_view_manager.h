#pragma once

#include <optional>

#include "ui/rewards/decrease_text_view_model.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// The cap of a counter that has none.
inline constexpr int NoCap = -1;

/// A header counter of coins, chips or trophies, which arriving icons fill. It manages nothing but its own view: the
/// doubled word is only the name by which the header, the XP bar and the flight know it. Its template is
/// `CurrencyCounter`.
class StatViewManagerManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomText, amountText)
  ZELMORA_REFERENCE(zelmora::ui::DecreaseTextViewModel, decreaseAmountText)
  ZELMORA_REFERENCE(QQuickItem, iconImage)
  ZELMORA_PROPERTY(bool, doesHaveCap, DoesHaveCap, false)

 public:
  [[nodiscard]] int Value() const { return _oldValue; }
  void UpdateValue(int newValue, int maxValue = NoCap);
  void AddValue(int value, int maxValue, bool withAnimation);
  /// Lets the lost amount drop out of the counter. The value itself changes through `UpdateValue`.
  void Decrease(int amount);
  /// Where the icons fly to, in the world.
  [[nodiscard]] QPointF GetPosition() const;

 private:
  int _oldValue = 0;
  /// Where the lost amount starts from, taken before its first drop.
  std::optional<QPointF> _decreaseRest;
  CancellationSource _decreaseMove;
};

using IStatViewManager = StatViewManagerManager;

}  // namespace zelmora::ui
