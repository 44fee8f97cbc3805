/*
 * Builds the tweens of one item and starts them. Each method pairs a channel, which reads and
 * writes one value of the item, with a route, which computes that value from the start and the
 * progress. Lead wraps the two in a ValueTimeline and plays it through TweenRunner. The only state
 * here is the item pointer; queries and stops look up the item's tweens in TweenRunner.
 */
#include "platform/tween/animate.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/tween/routes.h"
#include "platform/tween/tween_runner.h"

namespace zelmora::platform {
namespace {

using Channel = ValueTimeline::Channel;

/// One aspect of an item, as a tween reads and writes it.
struct Aspect {
  TweenValue (*Get)(Transform);
  void (*Set)(Transform, TweenValue);
};

namespace aspect {

constexpr Aspect World{[](Transform t) -> TweenValue { return t.WorldPosition(); },
                       [](Transform t, TweenValue v) { t.SetWorldPosition(v.Point()); }};
constexpr Aspect Local{[](Transform t) -> TweenValue { return t.LocalPosition(); },
                       [](Transform t, TweenValue v) { t.SetLocalPosition(v.Point()); }};
// Each write takes y from the item as it is at that moment, so another change to y during the
// tween survives.
constexpr Aspect LocalX{[](Transform t) -> TweenValue { return t.LocalPosition().x(); },
                        [](Transform t, TweenValue v) { t.SetLocalPosition({v.Number(), t.LocalPosition().y()}); }};
// The world and local aspects end in this same offset, by way of SetLocalPosition, so tweens of
// these kinds overwrite each other when they run at once on one item.
constexpr Aspect Offset{[](Transform t) -> TweenValue { return t.Offset(); },
                        [](Transform t, TweenValue v) { t.SetOffset(v.Point()); }};
constexpr Aspect WorldAngle{[](Transform t) -> TweenValue { return t.WorldRotation(); },
                            [](Transform t, TweenValue v) { t.SetWorldRotation(v.Number()); }};
constexpr Aspect LocalAngle{[](Transform t) -> TweenValue { return t.LocalRotation(); },
                            [](Transform t, TweenValue v) { t.SetLocalRotation(v.Number()); }};
constexpr Aspect Flip{[](Transform t) -> TweenValue { return t.Flip(); },
                      [](Transform t, TweenValue v) { t.SetFlip(v.Number()); }};
constexpr Aspect Scale{[](Transform t) -> TweenValue { return t.Scale(); },
                       [](Transform t, TweenValue v) { t.SetScale(v.Scale()); }};
constexpr Aspect ScaleX{[](Transform t) -> TweenValue { return t.Scale().X; },
                        [](Transform t, TweenValue v) { t.SetScale({v.Number(), t.Scale().Y}); }};
constexpr Aspect ScaleY{[](Transform t) -> TweenValue { return t.Scale().Y; },
                        [](Transform t, TweenValue v) { t.SetScale({t.Scale().X, v.Number()}); }};
constexpr Aspect Opacity{[](Transform t) -> TweenValue { return t.Item()->opacity(); },
                         [](Transform t, TweenValue v) { t.Item()->setOpacity(v.Number()); }};

}  // namespace aspect

// Without an item the default Tween comes back and no timeline is made. OutQuad is the ease unless
// the caller chains another SetEase.
Tween Lead(QQuickItem* item, Channel channel, ValueTimeline::Route route, TweenTime duration) {
  if (!item) return {};
  auto timeline =
      std::make_shared<ValueTimeline>(item, Timeline::ToDuration(duration), std::move(channel), std::move(route));
  return TweenRunner::Play(std::move(timeline)).SetEase(Ease::OutQuad);
}

// The channel holds the bare item pointer and wraps it in a Transform at each call. That relies on
// Timeline, which watches the same item as its target and checks CanRun before it reads or writes.
Tween Lead(QQuickItem* item, Aspect aspect, ValueTimeline::Route route, TweenTime duration) {
  Channel channel{[item, get = aspect.Get] { return get(Transform(item)); },
                  [item, set = aspect.Set](TweenValue value) { set(Transform(item), value); }};
  return Lead(item, std::move(channel), std::move(route), duration);
}

// The name is held as a QByteArray because the channel may outlive the string that the caller's
// pointer leads to.
template <class T>
Channel PropertyChannel(QQuickItem* item, QByteArray name, T (TweenValue::*read)() const) {
  // A missing property gets a warning and no stop: Qt then reads an invalid variant, which yields
  // a default T, and setProperty adds a dynamic property of that name.
  if (item && !item->property(name.constData()).isValid())
    qCWarning(EngineLog) << item << "has no property to tween:" << name;
  return {[item, name] { return TweenValue(item->property(name.constData()).value<T>()); },
          [item, name, read](TweenValue value) { item->setProperty(name.constData(), (value.*read)()); }};
}

// From 350 to 10 degrees, Shortest covers 20 degrees and Full goes back over 340.
ValueTimeline::Route Turning(double degrees, Turn turn) {
  return turn == Turn::Shortest ? ShortestTurn(degrees) : Straight(degrees);
}

}  // namespace

Tween Animate::MoveTo(QPointF world, TweenTime duration) const {
  return Lead(_item, aspect::World, Straight(world), duration);
}

Tween Animate::MoveToward(std::function<QPointF()> world, TweenTime duration) const {
  return Lead(
      _item, aspect::World,
      [world = std::move(world)](TweenValue start, double progress) {
        // The start stays fixed while the goal is asked for at each step, so at progress 1 the
        // item is at the goal of that moment.
        return start.Towards(TweenValue(world()), progress);
      },
      duration);
}

// The ease spans the whole path, so the item slows over its full length and not at each point.
Tween Animate::MoveAlong(std::vector<QPointF> path, TweenTime duration) const {
  return Lead(_item, aspect::World, Through(std::move(path)), duration);
}

Tween Animate::MoveLocalTo(QPointF local, TweenTime duration) const {
  return Lead(_item, aspect::Local, Straight(local), duration);
}

Tween Animate::MoveLocalXTo(double x, TweenTime duration) const {
  return Lead(_item, aspect::LocalX, Straight(x), duration);
}

Tween Animate::OffsetTo(QPointF offset, TweenTime duration) const {
  return Lead(_item, aspect::Offset, Straight(offset), duration);
}

Tween Animate::RotateTo(double worldDegrees, TweenTime duration, Turn turn) const {
  return Lead(_item, aspect::WorldAngle, Turning(worldDegrees, turn), duration);
}

Tween Animate::RotateLocalTo(double degrees, TweenTime duration, Turn turn) const {
  return Lead(_item, aspect::LocalAngle, Turning(degrees, turn), duration);
}

// Straight keeps whole turns: 0 to 360 shows a full spin, where ShortestTurn would see equal
// headings and stand still.
Tween Animate::FlipTo(double degrees, TweenTime duration) const {
  return Lead(_item, aspect::Flip, Straight(degrees), duration);
}

Tween Animate::ScaleTo(Scale2D scale, TweenTime duration) const {
  return Lead(_item, aspect::Scale, Straight(scale), duration);
}

Tween Animate::ScaleXTo(double x, TweenTime duration) const {
  return Lead(_item, aspect::ScaleX, Straight(x), duration);
}

Tween Animate::ScaleYTo(double y, TweenTime duration) const {
  return Lead(_item, aspect::ScaleY, Straight(y), duration);
}

Tween Animate::FadeTo(double opacity, TweenTime duration) const {
  return Lead(_item, aspect::Opacity, Straight(opacity), duration);
}

Tween Animate::ColorTo(const QColor& color, TweenTime duration, const char* property) const {
  return Lead(_item, PropertyChannel(_item, property, &TweenValue::Color), Straight(color), duration);
}

Tween Animate::PropertyTo(const char* property, double value, TweenTime duration) const {
  return Lead(_item, PropertyChannel(_item, property, &TweenValue::Number), Straight(value), duration);
}

// Linear replaces the OutQuad of Lead because the route already slows into each swing; OutQuad on
// top would cram three quarters of the swings into the first half of the time.
Tween Animate::PunchScale(Scale2D kick, TweenTime duration, Punch punch) const {
  return Lead(_item, aspect::Scale, Punching({kick.X, kick.Y}, duration, punch), duration).SetEase(Ease::Linear);
}

Tween Animate::ShakePosition(Scale2D strength, TweenTime duration, Shake shake) const {
  return Lead(_item, aspect::Offset, Shaking(strength, duration, shake), duration).SetEase(Ease::Linear);
}

Tween Animate::ShakeRotation(double degrees, TweenTime duration, Shake shake) const {
  return Lead(_item, aspect::LocalAngle, Shaking(degrees, duration, shake), duration).SetEase(Ease::Linear);
}

Tween Animate::ShakeScale(Scale2D strength, TweenTime duration, Shake shake) const {
  return Lead(_item, aspect::Scale, Shaking(strength, duration, shake), duration).SetEase(Ease::Linear);
}

// False for an item without tweens, as any_of over an empty list finds nothing.
bool Animate::IsRunning() const {
  return std::ranges::any_of(TweenRunner::TweensOf(_item), &Tween::IsActive);
}

void Animate::Kill() const {
  std::ranges::for_each(TweenRunner::TweensOf(_item), &Tween::Kill);
}

void Animate::Complete() const {
  std::ranges::for_each(TweenRunner::TweensOf(_item), &Tween::Complete);
}

}  // namespace zelmora::platform
