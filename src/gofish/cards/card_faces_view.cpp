/*
 * Shows or hides one side of a card, either at once or as half of a flip between flat and edge-on.
 */
#include "gofish/cards/card_faces_view.h"

#include "platform/tween/animate.h"

namespace zelmora::gofish {
namespace {

constexpr double EdgeOnDegrees = -90;
constexpr double EdgeOnScale = 1.1;

}  // namespace

void CardFacesView::SetActivation(bool active) {
  // A flip that is still running would overwrite the flat pose set below.
  Animate(this).Kill();
  Transform(this).SetScale(1);
  Transform(this).SetFlip(0);
  SetActive(active);
}

Task<> CardFacesView::Show(TweenTime duration, CancellationToken cancel) {
  SetActivation(true);
  Animate(this).ScaleTo(1, duration).From(EdgeOnScale).SetEase(Ease::InQuad);
  co_await Animate(this).FlipTo(0, duration).From(EdgeOnDegrees).SetEase(Ease::OutFlash).AsTask(cancel);
}

Task<> CardFacesView::Hide(TweenTime duration, CancellationToken cancel) {
  // Starts from flat and full size, even when an earlier flip was cut short.
  SetActivation(true);
  Animate(this).ScaleTo(EdgeOnScale, duration);
  co_await Animate(this).FlipTo(EdgeOnDegrees, duration).SetEase(Ease::InFlash).AsTask(cancel);
  // The side goes only when it stands edge-on, so the other side can take over there.
  SetActive(false);
}

}  // namespace zelmora::gofish
