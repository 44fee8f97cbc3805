#pragma once

#include <functional>

#include "core/behaviour/common_behaviour.h"
#include "ui/text/custom_text.h"

namespace zelmora::ui {

/// One star of a rating. Its template is `RatingStar`.
class StarInRateUs : public core::CommonBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, starFill)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, starIndexText)

 public:
  explicit StarInRateUs(QQuickItem* parent = nullptr);

  /// Called with the star's index as soon as it is touched.
  std::function<void(int index)> OnClicked;

  void Init(int index, bool filled);
  Task<> Fill(bool filled, bool withAnimation);
  [[nodiscard]] int Index() const { return _index; }
  [[nodiscard]] bool IsFilled() const { return _isFilled; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int _index = 0;
  bool _isFilled = false;
};

}  // namespace zelmora::ui
