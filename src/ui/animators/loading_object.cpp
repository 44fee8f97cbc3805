/*
 * Runs one endless pop-in, hold, pop-out sequence per dot, kept in a list so that they can all be
 * stopped.
 */
#include "ui/animators/loading_object.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

void LoadingObject::StartAnimation() {
  // Without this, a second start would leave two loops driving each dot's scale.
  StopAnimation();
  const TweenTime pop(_scaleTimer);
  TweenTime delay(_delayAppear);
  for (QQuickItem* dot : std::as_const(_loadingObjects)) {
    Transform(dot).SetScale(0);
    _sequences.push_back(Sequence(dot)
                             .Append(Animate(dot).ScaleTo(1, pop))
                             .AppendInterval(TweenTime(_delayDisapear))
                             .Append(Animate(dot).ScaleTo(0, pop).SetEase(Ease::Linear))
                             .SetDelay(delay)
                             .SetLoops(Forever));
    // By default, dots start at 0, 0.2, 0.4 s and so on.
    delay += TweenTime(_delayBetweenObjects);
  }
}

void LoadingObject::StopAnimation() {
  for (const Tween& loop : std::exchange(_sequences, {})) loop.Kill();
}

}  // namespace zelmora::ui
