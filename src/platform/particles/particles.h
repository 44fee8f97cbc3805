#pragma once

#include <random>
#include <vector>

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/async/event.h"

namespace zelmora::platform {

/// A burst or a stream of small pictures, born inside the item's rectangle and free to leave it. It runs on the frame
/// loop while it is visible and has something to show, and costs nothing otherwise.
///
///     Particles { shape: Particles.Confetti; burst: 60; speed: 900; spread: 70; gravity: 1200; spin: 360 }
class Particles : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Shape shape MEMBER _shape)
  /// Every particle takes one of these.
  Q_PROPERTY(QList<QColor> colors MEMBER _colors)
  /// The name of a picture, as "common/coin", that replaces the shape and its colours.
  Q_PROPERTY(QString picture MEMBER _picture)
  /// Particles born at once by `Play`.
  Q_PROPERTY(int burst MEMBER _burst)
  /// Particles born each second from `Play` to `Stop`.
  Q_PROPERTY(double rate READ Rate WRITE SetRate)
  /// Plays whenever the item becomes visible.
  Q_PROPERTY(bool autoPlay MEMBER _autoPlay)
  /// In seconds. Life, size and speed are upper bounds: each particle gets between 60 % and all of them.
  Q_PROPERTY(double life MEMBER _life)
  Q_PROPERTY(double size MEMBER _size)
  /// The size at the end of a life, as a share of that at its start.
  Q_PROPERTY(double endScale MEMBER _endScale)
  /// Units a second, towards `direction` (counter-clockwise degrees, 90 is up) within a fan of `spread` degrees.
  Q_PROPERTY(double speed MEMBER _speed)
  Q_PROPERTY(double direction MEMBER _direction)
  Q_PROPERTY(double spread MEMBER _spread)
  /// Particles are born on the ellipse that fills the item and fly outwards from it, or inwards at a negative speed.
  Q_PROPERTY(bool fromRim MEMBER _fromRim)
  /// Downwards, in units a second squared.
  Q_PROPERTY(double gravity MEMBER _gravity)
  /// How quickly the air slows a particle down; 0 is not at all.
  Q_PROPERTY(double drag MEMBER _drag)
  /// The fastest turn, in degrees a second.
  Q_PROPERTY(double spin MEMBER _spin)
  /// A plate whose face the particles keep to, wherever it lies: each fades out as it nears the face's edge and is
  /// gone before it would cross it, which clips them to the plate's own outline at no cost to the renderer.
  Q_PROPERTY(QQuickItem* within MEMBER _within)

 public:
  enum Shape { Sparkle, Glow, Star, Confetti, Ring };
  Q_ENUM(Shape)

  explicit Particles(QQuickItem* parent = nullptr);

  Q_INVOKABLE void Play();
  /// Ends the stream; the particles that are out live on.
  Q_INVOKABLE void Stop();
  Q_INVOKABLE void Emit(int count);
  void Clear();

  [[nodiscard]] double Rate() const { return _rate; }
  void SetRate(double perSecond);
  [[nodiscard]] bool IsPlaying() const { return _playing; }
  [[nodiscard]] int Count() const { return static_cast<int>(_particles.size()); }

  /// A particle as it is drawn now, in the item's units.
  struct Sprite {
    QTransform Placement;
    QPointF Centre;
    /// The radius of the circle that holds the whole of it.
    double Reach;
    double Opacity;
  };
  /// Every particle that is out, the faded ones included, as of the last frame.
  [[nodiscard]] std::vector<Sprite> Sprites() const;

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

 private:
  /// What a particle is given at birth; where it is follows from its age alone.
  struct Particle {
    double BornAt;
    double Life;
    double Size;
    QPointF Origin;
    QPointF Velocity;
    double Angle;
    double Spin;
    std::size_t Look;
  };

  void Spawn(double bornAt);
  void Step();
  void FollowFrames();
  [[nodiscard]] double Between(double least, double most);
  [[nodiscard]] QTransform PlacementOf(const Particle& particle) const;

  Shape _shape = Sparkle;
  QList<QColor> _colors{QColor(0xF2C14E), QColor(0xFFF8E7)};
  QString _picture;
  int _burst = 0;
  double _rate = 0;
  bool _autoPlay = false;
  double _life = 1;
  double _size = 56;
  double _endScale = 0.4;
  double _speed = 300;
  double _direction = 90;
  double _spread = 360;
  bool _fromRim = false;
  double _gravity = 0;
  double _drag = 1.5;
  double _spin = 90;

  std::vector<Particle> _particles;
  std::minstd_rand _random;
  bool _playing = false;
  double _now = 0;
  double _lastBirth = 0;
  Subscription _frames;
  QPointer<QQuickItem> _within;
  mutable QPainterPath _faceOutline;
  mutable QTransform _facePlacement;
  mutable QPolygonF _face;
};

}  // namespace zelmora::platform
