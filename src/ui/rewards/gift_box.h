#pragma once

#include <optional>
#include <vector>

#include "platform/tween/tween.h"
#include "ui/rewards/prize_item_view.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::ui {

/// A box that shows its prizes for a moment when it is tapped. Its template is `PrizeGiftBox`. The prizes' entries are
/// built at the first tap after they were given, since most players never open the box.
class GiftBox : public CustomButton {
  Q_OBJECT
  QML_ELEMENT
  /// What fades in and out, and where in it the entries go.
  ZELMORA_REFERENCE(QQuickItem, prizesPanel)
  ZELMORA_REFERENCE(QQuickItem, prizesParent)
  ZELMORA_REFERENCE(QQmlComponent, prizeItemTemplate)
  ZELMORA_PROPERTY(bool, usePreviousDataOnNullPrize, UsePreviousDataOnNullPrize, false)

 public:
  /// Without prizes the box hides, or stays as it is under `usePreviousDataOnNullPrize`.
  void Init(const std::vector<records::PrizeMetaViewModel>& prizes);
  void Hide();

 protected:
  void OnClicked() override;

 private:
  void HidePrizes();

  std::vector<Ref<PrizeItemView>> _prizeItemViews;
  std::optional<std::vector<records::PrizeMetaViewModel>> _unbuiltPrizes;
  Tween _tween;
};

}  // namespace zelmora::ui
