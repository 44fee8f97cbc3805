#include "platform/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include "platform/art/plate.h"
#include "platform/async/frame_loop.h"
#include "platform/particles/particle_shapes.h"
#include "platform/time/clock.h"

namespace zelmora::platform {
namespace {

constexpr std::size_t MostParticles = 400;
constexpr double LeastShare = 0.6;

double ParticleSeconds() {
  return ToSeconds(Clock::Current().Elapsed());
}

/// No two effects look alike, yet a run can be repeated picture for picture.
std::minstd_rand::result_type NextEffectSeed() {
  static std::mt19937 seeds;
  return seeds();
}

/// A quick fade in, and a fade out over the last part of the life.
double OpacityAt(double shareOfLife) {
  constexpr double FadeIn = 0.08;
  constexpr double FadeOut = 0.45;
  return std::clamp(std::min(shareOfLife / FadeIn, (1 - shareOfLife) / FadeOut), 0.0, 1.0);
}

/// How far a point lies inside a closed outline, or a negative number when it lies outside; in one pass over its edges,
/// which counts the crossings of a ray to the right as it goes.
double DepthIn(const QPolygonF& outline, QPointF point) {
  const double px = point.x();
  const double py = point.y();
  double nearest = std::numeric_limits<double>::infinity();
  bool inside = false;
  for (qsizetype index = 0; index + 1 < outline.size(); ++index) {
    const double ax = outline[index].x();
    const double ay = outline[index].y();
    const double dx = outline[index + 1].x() - ax;
    const double dy = outline[index + 1].y() - ay;
    if ((ay > py) != (ay + dy > py) && px < ax + dx * (py - ay) / dy) inside = !inside;
    const double length = dx * dx + dy * dy;
    const double share = length > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0;
    const double ox = px - ax - share * dx;
    const double oy = py - ay - share * dy;
    nearest = std::min(nearest, ox * ox + oy * oy);
  }
  return inside ? std::sqrt(nearest) : -1;
}

/// One particle, of the node kinds that every renderer knows.
class SpriteNode final : public QSGTransformNode {
 public:
  explicit SpriteNode(QQuickWindow& window) : _image(window.createImageNode()) {
    _image->setFiltering(QSGTexture::Linear);
    _fade->appendChildNode(_image);
    appendChildNode(_fade);
  }

  void Show(QSGTexture* texture, double size, const QTransform& placement, double opacity) {
    if (_image->texture() != texture) _image->setTexture(texture);
    _image->setSourceRect(QRectF({}, texture->textureSize()));
    _image->setRect(-size / 2, -size / 2, size, size);
    _fade->setOpacity(opacity);
    setMatrix(placement);
  }

 private:
  QSGOpacityNode* _fade = new QSGOpacityNode;
  QSGImageNode* _image;
};

/// The sprites of one effect, with the textures that they share. It is a transform node because the software
/// renderer loses the item's placement for a child that moves under a plain one.
struct SwarmNode final : QSGTransformNode {
  std::vector<std::unique_ptr<QSGTexture>> Looks;
};

}  // namespace

Particles::Particles(QQuickItem* parent) : QQuickItem(parent), _random(NextEffectSeed()) {
  setFlag(ItemHasContents);
}

void Particles::Play() {
  if (!std::exchange(_playing, true)) _lastBirth = ParticleSeconds();
  Emit(_burst);
}

void Particles::Stop() {
  _playing = false;
  FollowFrames();
}

void Particles::Emit(int count) {
  _now = ParticleSeconds();
  for (int i = 0; i < count && isVisible(); ++i) Spawn(_now);
  FollowFrames();
}

void Particles::Clear() {
  _particles.clear();
  update();
  FollowFrames();
}

void Particles::SetRate(double perSecond) {
  _rate = perSecond;
  if (!_playing) return;
  _lastBirth = ParticleSeconds();
  FollowFrames();
}

void Particles::componentComplete() {
  QQuickItem::componentComplete();
  if (_autoPlay && isVisible()) Play();
}

void Particles::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged || !isComponentComplete()) return;
  if (!data.boolValue) return Clear();
  _lastBirth = ParticleSeconds();
  if (_autoPlay) Play();
  FollowFrames();
}

void Particles::FollowFrames() {
  const bool busy = isVisible() && (!_particles.empty() || (_playing && _rate > 0));
  if (!busy) _frames.Reset();
  if (busy && !_frames.IsActive()) _frames = FrameLoop::Current().EachFrame([this] { Step(); });
}

void Particles::Step() {
  _now = ParticleSeconds();
  std::erase_if(_particles, [this](const Particle& particle) { return _now >= particle.BornAt + particle.Life; });
  if (_playing && _rate > 0) {
    // Whatever was due more than a life ago would be gone again by now.
    _lastBirth = std::max(_lastBirth, _now - _life - 1 / _rate);
    while (_lastBirth + 1 / _rate <= _now) Spawn(_lastBirth += 1 / _rate);
  }
  update();
  FollowFrames();
}

double Particles::Between(double least, double most) {
  return std::lerp(least, most, std::uniform_real_distribution()(_random));
}

void Particles::Spawn(double bornAt) {
  if (_particles.size() >= MostParticles) return;
  const double radians = qDegreesToRadians(_direction + Between(-_spread, _spread) / 2);
  const QPointF heading(std::cos(radians), -std::sin(radians));
  const QPointF place = _fromRim ? (heading + QPointF(1, 1)) / 2 : QPointF(Between(0, 1), Between(0, 1));
  _particles.push_back({.BornAt = bornAt,
                        .Life = _life * Between(LeastShare, 1),
                        .Size = _size * Between(LeastShare, 1),
                        .Origin = {place.x() * width(), place.y() * height()},
                        .Velocity = heading * _speed * Between(LeastShare, 1),
                        .Angle = _spin == 0 ? 0 : Between(0, 360),
                        .Spin = Between(-_spin, _spin),
                        .Look = _random()});
}

QTransform Particles::PlacementOf(const Particle& particle) const {
  const double age = _now - particle.BornAt;
  const double glide = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
  const double fall = _gravity * (_drag > 0 ? (age - glide) / _drag : age * age / 2);
  const QPointF position = particle.Origin + particle.Velocity * glide + QPointF(0, fall);
  const double angle = particle.Angle + particle.Spin * age;
  const double scale = std::lerp(1, _endScale, age / particle.Life);
  // Paper also tumbles about its own axis.
  const double tumble = _shape == Confetti ? std::cos(qDegreesToRadians(3 * angle)) : 1;
  return QTransform::fromTranslate(position.x(), position.y()).rotate(angle).scale(scale, scale * tumble);
}

std::vector<Particles::Sprite> Particles::Sprites() const {
  // The face, where it lies now, as a closed run of straight edges, drawn again only when the plate moves or changes.
  if (const auto* plate = qobject_cast<const Plate*>(_within.data())) {
    const QTransform placement = plate->itemTransform(const_cast<Particles*>(this), nullptr);
    const QPainterPath outline = plate->Face();
    if (placement != _facePlacement || outline != _faceOutline) {
      _facePlacement = placement;
      _faceOutline = outline;
      _face = outline.toFillPolygon(placement);
      if (!_face.isEmpty() && !_face.isClosed()) _face << _face.first();
    }
  } else {
    _face.clear();
  }
  const QPolygonF& face = _face;
  std::vector<Sprite> sprites;
  sprites.reserve(_particles.size());
  for (const Particle& particle : _particles) {
    const double share = (_now - particle.BornAt) / particle.Life;
    const QTransform placement = PlacementOf(particle);
    const double reach = particle.Size / 2 * std::numbers::sqrt2 * std::abs(std::lerp(1, _endScale, share));
    double opacity = OpacityAt(share);
    // Fully shown from two reaches inside the edge, and gone where the edge would touch it.
    if (_within)
      opacity *= face.isEmpty() ? 0 : std::clamp(DepthIn(face, placement.map(QPointF())) / reach - 1, 0.0, 1.0);
    sprites.push_back({.Placement = placement, .Centre = placement.map(QPointF()), .Reach = reach, .Opacity = opacity});
  }
  return sprites;
}

QSGNode* Particles::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  std::unique_ptr<SwarmNode> swarm(static_cast<SwarmNode*>(oldNode));
  if (_particles.empty() || _colors.empty()) return nullptr;

  if (!swarm) {
    swarm = std::make_unique<SwarmNode>();
    const int side = std::clamp(qCeil(_size * std::max(_endScale, 1.0)), 16, 256);
    const auto add = [&](const QImage& image) { swarm->Looks.emplace_back(window()->createTextureFromImage(image)); };
    if (_picture.isEmpty()) {
      for (const QColor& color : _colors) add(DrawParticle(_shape, color, side));
    } else {
      add(DrawParticle(_picture, side));
    }
  }

  QSGNode* next = swarm->firstChild();
  const std::vector<Sprite> sprites = Sprites();
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    const Particle& particle = _particles[index];
    auto* sprite = next ? static_cast<SpriteNode*>(next) : new SpriteNode(*window());
    sprite->Show(swarm->Looks[particle.Look % swarm->Looks.size()].get(), particle.Size, sprites[index].Placement,
                 sprites[index].Opacity);
    if (!next) swarm->appendChildNode(sprite);
    next = sprite->nextSibling();
  }
  while (next) delete std::exchange(next, next->nextSibling());
  return swarm.release();
}

}  // namespace zelmora::platform
