#pragma once

#include "platform/tween/transform.h"

/// Geometry helpers in the terms of `Transform`.
namespace zelmora::core::TransformUtil {

/// The local position that would put the item on a point of the world.
QPointF ConvertWorldToAnchoredPosition(QQuickItem* item, QPointF world);
/// Turns a point that counts from the item's lower left corner into one that counts from its pivot.
QPointF AnchoredPositionToLocalPosition(QQuickItem* item, QPointF anchoredPosition);

/// Gives the item this scale on the screen, whatever its ancestors' scales are.
void SetGlobalScale(QQuickItem* item, platform::Scale2D scale);
/// Gives `item` the size, pivot, position, rotation and scale of `model`.
void Match(QQuickItem* item, QQuickItem* model);

}  // namespace zelmora::core::TransformUtil
