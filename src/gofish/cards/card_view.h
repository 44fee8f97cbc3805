#pragma once

#include "platform/input/pointer_area.h"
#include "table/cards/card_view.h"

namespace zelmora::gofish {

using table::Pose;
using table::Space;

/// What the cards of the pile and of the hands share: they look dimmed exactly while they take no input.
class CardView : public table::CardView {
  Q_OBJECT
  QML_ANONYMOUS
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, raycastReciever)

 public:
  using table::CardView::CardView;

 protected:
  void OnInteractableChanged() override { SetDim(!IsInteractable()); }
};

}  // namespace zelmora::gofish
