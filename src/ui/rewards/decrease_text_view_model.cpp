/*
 * Moves a text towards a target by one bounded step a frame, until it arrives or is cancelled.
 */
#include "ui/rewards/decrease_text_view_model.h"

#include <algorithm>

#include <QLineF>

#include "platform/scene/templates.h"
#include "platform/tween/transform.h"

namespace zelmora::ui {

namespace {

// The move may end this far short of the target, without a last step onto it.
constexpr qreal ArrivedWithin = 0.1 * WorldUnit;

}  // namespace

DecreaseTextViewModel* DecreaseTextViewModel::Creat(QQuickItem* parent, QPointF initialPosition) {
  auto* text = Instantiate<DecreaseTextViewModel>(u"FloatingLoss"_s, parent);
  Transform(text).SetWorldPosition(initialPosition);
  return text;
}

Task<> DecreaseTextViewModel::MoveTo(QPointF target, std::function<void(DecreaseTextViewModel*)> onArrived,
                                     CancellationToken cancel) {
  const CancellationSource move(cancel, Token());
  while (!move.IsCancellationRequested()) {
    QLineF way(Transform(this).WorldPosition(), target);
    // What remains after this frame's step: from 1 unit away, a step of 0.05 leaves 0.95, which is
    // the point at 0.05 of the way. With nothing left the target is set directly, which also
    // avoids dividing by a length of zero.
    const qreal left = std::max<qreal>(0, way.length() - _maxDistanceDelta * WorldUnit);
    Transform(this).SetWorldPosition(left > 0 ? way.pointAt(1 - left / way.length()) : target);
    // The callback comes last, and no member is used after it.
    if (left <= ArrivedWithin) co_return onArrived(this);
    co_await NextFrame(move.Token());
  }
}

}  // namespace zelmora::ui
