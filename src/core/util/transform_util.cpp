/*
 * Converts points between an item's coordinate systems, and sets its scale or its whole placement.
 */
#include "core/util/transform_util.h"

#include "platform/vocabulary.h"

namespace zelmora::core::TransformUtil {

QPointF ConvertWorldToAnchoredPosition(QQuickItem* item, QPointF world) {
  return Transform(item->parentItem()).FromWorld(world);
}

QPointF AnchoredPositionToLocalPosition(QQuickItem* item, QPointF anchoredPosition) {
  // The pivot counts from the top, so its distance from the lower edge is the height minus its y.
  // For a 100 by 40 item with its pivot at (50, 10), the point (60, 35) becomes (10, 5).
  const QPointF pivot = item->transformOriginPoint();
  return anchoredPosition - QPointF(pivot.x(), item->height() - pivot.y());
}

void SetGlobalScale(QQuickItem* item, Scale2D scale) {
  const Transform transform(item);
  // With the item's own scale at 1, its world scale is what the ancestors contribute. If they
  // contribute 2 and 1 is wanted, the item gets 0.5. A zero on either axis cannot be divided out,
  // and the item then stays at 1.
  transform.SetScale(1);
  const Scale2D inherited = transform.WorldScale();
  if (inherited.X != 0 && inherited.Y != 0) transform.SetScale({scale.X / inherited.X, scale.Y / inherited.Y});
}

void Match(QQuickItem* item, QQuickItem* model) {
  item->setSize(model->size());
  item->setTransformOrigin(model->transformOrigin());
  const Transform to(item);
  const Transform from(model);
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetScale(from.Scale());
}

}  // namespace zelmora::core::TransformUtil
