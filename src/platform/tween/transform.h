#pragma once

#include <QPointF>
#include <QQuickItem>

#include "platform/vocabulary.h"

namespace zelmora::platform {

/// Canvas units in one world unit: the 1920 units of the canvas's height span ten of them.
inline constexpr double WorldUnit = 192;

/// The object name of the item whose space is the world.
inline constexpr QStringView CanvasName = u"Canvas";

/// A scale factor for each axis. A single number scales both.
struct Scale2D {
  constexpr Scale2D(double both = 1) : X(both), Y(both) {}
  constexpr Scale2D(double x, double y) : X(x), Y(y) {}

  friend constexpr Scale2D operator*(Scale2D a, Scale2D b) { return {a.X * b.X, a.Y * b.Y}; }
  friend constexpr Scale2D operator+(Scale2D a, Scale2D b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr bool operator==(Scale2D, Scale2D) = default;

  double X;
  double Y;
};

/// What an item keeps when it gets another parent.
enum class Keep {
  World,  ///< It does not move, turn or change size on the screen.
  Local,  ///< It has the same local position, rotation and scale under the new parent.
};

/// The game's view of an item's geometry: y points up, angles are counter-clockwise degrees, and a position is that of
/// the item's pivot (its `transformOrigin`). Local positions count from the parent's centre and world positions from
/// the canvas's centre, both in canvas units.
///
/// A move displaces the item from the place that its template gives it and leaves `x` and `y` alone, so anchored, bound
/// and laid-out items can be moved too. A Transform is a cheap view, made where it is needed:
/// `Transform(card).SetLocalPosition({0, 100})`.
class Transform {
 public:
  explicit Transform(QQuickItem* item) : _item(item) { Q_ASSERT(item); }

  [[nodiscard]] QQuickItem* Item() const { return _item; }

  /// The displacement from the place that anchors or a layout give the item; (0, 0) is at rest.
  [[nodiscard]] QPointF Offset() const;
  void SetOffset(QPointF offset) const;
  [[nodiscard]] QPointF LocalPosition() const;
  void SetLocalPosition(QPointF position) const;
  [[nodiscard]] QPointF WorldPosition() const;
  void SetWorldPosition(QPointF position) const;

  [[nodiscard]] double LocalRotation() const;
  void SetLocalRotation(double degrees) const;
  [[nodiscard]] double WorldRotation() const;
  void SetWorldRotation(double degrees) const;
  /// The turn about the item's vertical axis, as of a card being flipped: edge-on at 90 degrees.
  [[nodiscard]] double Flip() const;
  void SetFlip(double degrees) const;
  /// The unit vector towards the item's top, in world terms.
  [[nodiscard]] QPointF Up() const;

  [[nodiscard]] Scale2D Scale() const;
  void SetScale(Scale2D scale) const;
  [[nodiscard]] Scale2D WorldScale() const;

  /// Converts a point that counts from this item's centre (the local position of a child) to the world, and back.
  [[nodiscard]] QPointF ToWorld(QPointF point) const;
  [[nodiscard]] QPointF FromWorld(QPointF world) const;
  /// The world position of a point of the item's window.
  [[nodiscard]] QPointF WindowToWorld(QPointF windowPoint) const;
  /// The smallest upright world rectangle around the item. Its `top()` is the least y, so the lower edge.
  [[nodiscard]] QRectF WorldBounds() const;
  [[nodiscard]] bool Contains(QPointF world) const;

  /// Later siblings of equal `z` are drawn over earlier ones. An index past the end means the last.
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void BringToFront() const;
  void SendToBack() const;

  /// Makes the item the last child of `parent`, which owns it from now on.
  void SetParent(QQuickItem* parent, Keep keep = Keep::World) const;
  /// Draws the item as the last child of `parent`. It still belongs to, and ends with, its owner.
  void SetVisualParent(QQuickItem* parent, Keep keep = Keep::World) const;

 private:
  QQuickItem* _item;
};

}  // namespace zelmora::platform
