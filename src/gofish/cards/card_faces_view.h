#pragma once

#include "platform/tween/tween.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::gofish {

/// One side of a card. A flip is one side's `Hide` and then the other's `Show`.
class CardFacesView : public ui::CustomImage {
  Q_OBJECT
  QML_ELEMENT

 public:
  using CustomImage::CustomImage;

  /// Shows the side flat, or hides it, at once.
  void SetActivation(bool active);
  Task<> Show(TweenTime duration, CancellationToken cancel);
  Task<> Hide(TweenTime duration, CancellationToken cancel);
};

}  // namespace zelmora::gofish
