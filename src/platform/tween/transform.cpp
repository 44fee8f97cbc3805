/*
 * Reads and places an item in coordinates that start at the centre of the parent or the world and
 * whose y axis points up, whereas Qt counts down from the top left corner. Angles are likewise
 * reversed, so positive ones turn counterclockwise. Offset, uneven scale and flip go into a Pose,
 * held by a PoseTransform in the item's transform list. World values are worked out from the chain
 * of parent items at each call.
 */
#include "platform/tween/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QMatrix4x4>
#include <QtMath>

namespace zelmora::platform {
namespace {

/// What an item cannot hold by itself: a displacement that anchors do not undo, a scale per axis, and a flip.
struct Pose {
  QPointF Offset;
  Scale2D Stretch;
  double Flip = 0;
};

QPointF FlipY(QPointF point) {
  return {point.x(), -point.y()};
}

/// Applies a Pose to the item that owns it.
class PoseTransform final : public QQuickTransform {
 public:
  explicit PoseTransform(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

  static PoseTransform* Find(QQuickItem* item) {
    auto list = item->transform();
    for (qsizetype i = 0; i < list.count(&list); ++i) {
      if (auto* found = dynamic_cast<PoseTransform*>(list.at(&list, i))) return found;
    }
    return nullptr;
  }

  [[nodiscard]] const Pose& Get() const { return _pose; }

  void Set(const Pose& pose) {
    _pose = pose;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    matrix->translate(QVector3D(FlipY(_pose.Offset)));
    if (_pose.Stretch == Scale2D() && _pose.Flip == 0) return;

    // Qt applies this outside the item's own rotation, but the stretch belongs to the item's axes.
    const QVector3D pivot(_item->transformOriginPoint());
    const auto angle = static_cast<float>(_item->rotation());
    matrix->translate(pivot);
    // Read from the last step to the first, a point is turned into the item's axes, scaled there
    // and turned back, so an item rotated by 90 degrees still stretches along its own width.
    matrix->rotate(angle, 0, 0, 1);
    // The flip is drawn as a narrowing: 60 degrees leave half the width, 90 none, and 180 show the
    // mirror image.
    matrix->scale(static_cast<float>(_pose.Stretch.X * std::cos(qDegreesToRadians(_pose.Flip))),
                  static_cast<float>(_pose.Stretch.Y));
    matrix->rotate(-angle, 0, 0, 1);
    matrix->translate(-pivot);
  }

 private:
  const QQuickItem* _item;
  Pose _pose;
};

Pose PoseOf(QQuickItem* item) {
  const auto* transform = PoseTransform::Find(item);
  return transform ? transform->Get() : Pose{};
}

template <class T>
void SetPose(QQuickItem* item, T Pose::* member, T value) {
  Pose pose = PoseOf(item);
  // A value that the pose already has ends here, so a neutral one creates no transform on an item
  // without a pose.
  if (pose.*member == value) return;
  pose.*member = value;
  auto* transform = PoseTransform::Find(item);
  (transform ? transform : new PoseTransform(item))->Set(pose);
}

QPointF CentreOf(const QQuickItem* item) {
  return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

/// The item whose space is the world: the canvas, or the root of a tree that is not on it.
QQuickItem* WorldOf(QQuickItem* item) {
  while (item->parentItem() && item->objectName() != CanvasName) item = item->parentItem();
  return item;
}

QPointF RestPosition(const QQuickItem* item) {
  // An item at (10, 20) of size 100 x 50, with its origin at its centre, rests at (-140, 105) in a
  // parent of 400 x 300.
  return FlipY(item->position() + item->transformOriginPoint() - CentreOf(item->parentItem()));
}

double Ratio(double wanted, double given, double fallback) {
  return qFuzzyIsNull(given) ? fallback : wanted / given;
}

}  // namespace

QPointF Transform::Offset() const {
  return PoseOf(_item).Offset;
}

void Transform::SetOffset(QPointF offset) const {
  SetPose(_item, &Pose::Offset, offset);
}

QPointF Transform::LocalPosition() const {
  return RestPosition(_item) + Offset();
}

void Transform::SetLocalPosition(QPointF position) const {
  SetOffset(position - RestPosition(_item));
}

QPointF Transform::WorldPosition() const {
  return WorldOf(_item) == _item ? QPointF() : Transform(_item->parentItem()).ToWorld(LocalPosition());
}

void Transform::SetWorldPosition(QPointF position) const {
  if (WorldOf(_item) == _item) return;
  const Transform parent(_item->parentItem());
  // Under a parent that is shrunk to nothing, no local position leads anywhere.
  const Scale2D scale = parent.WorldScale();
  if (!qFuzzyIsNull(scale.X * scale.Y)) SetLocalPosition(parent.FromWorld(position));
}

double Transform::LocalRotation() const {
  return -_item->rotation();
}

void Transform::SetLocalRotation(double degrees) const {
  _item->setRotation(-degrees);
}

double Transform::WorldRotation() const {
  double degrees = 0;
  for (QQuickItem *item = _item, *world = WorldOf(_item); item != world; item = item->parentItem()) {
    degrees -= item->rotation();
  }
  return degrees;
}

void Transform::SetWorldRotation(double degrees) const {
  // With a local angle of 30, a world angle of 50 and 90 wanted, the local angle becomes 70, which
  // with the parents' 20 makes 90.
  SetLocalRotation(LocalRotation() + degrees - WorldRotation());
}

double Transform::Flip() const {
  return PoseOf(_item).Flip;
}

void Transform::SetFlip(double degrees) const {
  SetPose(_item, &Pose::Flip, degrees);
}

QPointF Transform::Up() const {
  const double radians = qDegreesToRadians(WorldRotation());
  // A world rotation of 90 gives (-1, 0), which is to the left.
  return {-std::sin(radians), std::cos(radians)};
}

Scale2D Transform::Scale() const {
  return PoseOf(_item).Stretch * _item->scale();
}

void Transform::SetScale(Scale2D scale) const {
  // An equal scale uses Qt's own property and leaves the stretch neutral; otherwise that property
  // is 1, because Scale multiplies the two.
  const bool uniform = scale.X == scale.Y;
  _item->setScale(uniform ? scale.X : 1);
  SetPose(_item, &Pose::Stretch, uniform ? Scale2D() : scale);
}

Scale2D Transform::WorldScale() const {
  Scale2D scale;
  for (QQuickItem *item = _item, *world = WorldOf(_item); item != world; item = item->parentItem()) {
    scale = scale * Transform(item).Scale();
  }
  return scale;
}

QPointF Transform::ToWorld(QPointF point) const {
  const QQuickItem* world = WorldOf(_item);
  return FlipY(_item->mapToItem(world, CentreOf(_item) + FlipY(point)) - CentreOf(world));
}

QPointF Transform::FromWorld(QPointF world) const {
  const QQuickItem* root = WorldOf(_item);
  return FlipY(_item->mapFromItem(root, CentreOf(root) + FlipY(world)) - CentreOf(_item));
}

QPointF Transform::WindowToWorld(QPointF windowPoint) const {
  const QQuickItem* world = WorldOf(_item);
  return FlipY(world->mapFromScene(windowPoint) - CentreOf(world));
}

QRectF Transform::WorldBounds() const {
  const QQuickItem* world = WorldOf(_item);
  const QRectF bounds = _item->mapRectToItem(world, QRectF({}, _item->size())).translated(-CentreOf(world));
  // The rectangle's y is its lowest world edge: Qt's 10 to 30 becomes -30 with height 20, reaching
  // up to -10.
  return {FlipY(bounds.bottomLeft()), bounds.size()};
}

bool Transform::Contains(QPointF world) const {
  // The bounds only rule out an item of no area; the item's own contains decides, so the empty
  // corners of the bounds around a rotated item do not count.
  return !WorldBounds().isEmpty() && _item->contains(CentreOf(_item) + FlipY(FromWorld(world)));
}

int Transform::SiblingIndex() const {
  return _item->parentItem() ? static_cast<int>(_item->parentItem()->childItems().indexOf(_item)) : 0;
}

void Transform::SetSiblingIndex(int index) const {
  if (!_item->parentItem()) return;
  const auto siblings = _item->parentItem()->childItems();
  const auto wanted = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
  const auto current = siblings.indexOf(_item);
  if (wanted < current) _item->stackBefore(siblings[wanted]);
  // Moving towards the end has to go after the target: with A, B, C, placing A before C would
  // leave it at index 1 and not 2.
  if (wanted > current) _item->stackAfter(siblings[wanted]);
}

void Transform::BringToFront() const {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SendToBack() const {
  SetSiblingIndex(0);
}

void Transform::SetParent(QQuickItem* parent, Keep keep) const {
  _item->setParent(parent);
  SetVisualParent(parent, keep);
}

void Transform::SetVisualParent(QQuickItem* parent, Keep keep) const {
  // All four are measured under the old parent, since the new one can change what they give.
  const QPointF local = LocalPosition();
  const QPointF position = WorldPosition();
  const double rotation = WorldRotation();
  const Scale2D scale = WorldScale();
  const bool wasPlaced = _item->parentItem() != nullptr;

  _item->setParentItem(parent);
  BringToFront();
  if (!parent) return;
  if (keep == Keep::Local || !wasPlaced) {
    // Rotation and scale stay on the item by themselves, but the rest position counts from the new
    // parent's centre, so the offset has to be set anew.
    SetLocalPosition(wasPlaced ? local : QPointF());
    return;
  }
  const Scale2D inherited = Transform(parent).WorldScale();
  // An item at world scale 2 under a parent at 4 gets 0.5. Where the parent's scale is about zero,
  // the item keeps its own.
  SetScale({Ratio(scale.X, inherited.X, Scale().X), Ratio(scale.Y, inherited.Y, Scale().Y)});
  SetWorldRotation(rotation);
  SetWorldPosition(position);
}

}  // namespace zelmora::platform
