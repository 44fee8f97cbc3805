#pragma once

#include <functional>
#include <vector>

#include <QQuickItem>

#include "platform/tween/transform.h"
#include "platform/tween/tween.h"

namespace zelmora::platform {

enum class Turn {
  Shortest,  ///< At most half a turn, to the same heading.
  Full,      ///< Every degree between the two angles.
};

struct Punch {
  int Vibrato = 10;       ///< Swings a second.
  double Elasticity = 1;  ///< How far it swings back past the start, from 0 to 1.
};

struct Shake {
  int Vibrato = 10;        ///< Swings a second.
  double Randomness = 90;  ///< Degrees by which a swing may miss the opposite direction.
  bool FadeOut = true;
  bool Harmonic = false;  ///< It always misses to the same side, which looks rounder.
};

/// Starts and stops the tweens of one item, in the terms of `Transform`:
///
///     Animate(card).Kill();
///     Animate(card).RotateLocalTo(0, 200ms);
///     co_await Animate(card).MoveLocalTo({0, 100}, 200ms).SetEase(Ease::Linear);
///
/// Without an item, every tween is an ended one.
class Animate {
 public:
  explicit Animate(QQuickItem* item) : _item(item) {}

  Tween MoveTo(QPointF world, TweenTime duration) const;
  /// To a world point that is asked for again at every frame, so that the item arrives where its goal is by then.
  Tween MoveToward(std::function<QPointF()> world, TweenTime duration) const;
  /// Through world points in straight lines.
  Tween MoveAlong(std::vector<QPointF> path, TweenTime duration) const;
  Tween MoveLocalTo(QPointF local, TweenTime duration) const;
  Tween MoveLocalXTo(double x, TweenTime duration) const;
  /// Relative to the place that the template gives the item: `OffsetTo({}, 1s).From({0, -300})` slides it in.
  Tween OffsetTo(QPointF offset, TweenTime duration) const;

  Tween RotateTo(double worldDegrees, TweenTime duration, Turn turn = Turn::Shortest) const;
  Tween RotateLocalTo(double degrees, TweenTime duration, Turn turn = Turn::Shortest) const;
  /// About the vertical axis, through every degree between.
  Tween FlipTo(double degrees, TweenTime duration) const;

  Tween ScaleTo(Scale2D scale, TweenTime duration) const;
  Tween ScaleXTo(double x, TweenTime duration) const;
  Tween ScaleYTo(double y, TweenTime duration) const;

  /// The opacity of the item with its children.
  Tween FadeTo(double opacity, TweenTime duration) const;
  Tween ColorTo(const QColor& color, TweenTime duration, const char* property = "color") const;
  /// Any property that holds a number.
  Tween PropertyTo(const char* property, double value, TweenTime duration) const;

  Tween PunchScale(Scale2D kick, TweenTime duration, Punch punch = {}) const;
  Tween ShakePosition(Scale2D strength, TweenTime duration, Shake shake = {}) const;
  Tween ShakeRotation(double degrees, TweenTime duration, Shake shake = {}) const;
  Tween ShakeScale(Scale2D strength, TweenTime duration, Shake shake = {}) const;

  /// These reach every tween and sequence whose target is the item.
  [[nodiscard]] bool IsRunning() const;
  void Kill() const;
  void Complete() const;

 private:
  QQuickItem* _item;
};

}  // namespace zelmora::platform
