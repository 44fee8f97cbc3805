/*
 * Builds an endless tween in which a coin turns into a chip and fades back into a coin.
 * DoFlipSequence joins the parts in a fixed order, and each part relies on the state that the one
 * before it leaves behind. Callbacks inside the sequence swap the visible figure at the moment of
 * each handover. BeginShine restores whatever the last round changed, so every round starts alike.
 */
#include "shop/conversion/chip_fx.h"

#include "platform/tween/animate.h"

namespace zelmora::shop {
namespace {

constexpr int LastSpinFrame = 19;
constexpr double ShineReach = 100;
constexpr double StripeGap = 20;
constexpr QPointF GlowStart{-70, 0};

/// The loop plays a quarter faster than its steps are written.
constexpr TweenTime Paced(TweenTime written) {
  // A written 500ms plays in 400ms.
  return written / 1.25;
}

constexpr QPointF Raised(double worldUnits) {
  return {0, worldUnits * WorldUnit};
}

// Leaves the opacity to the caller, because CrossFade needs the coin at rest but still
// transparent.
void PutAtRest(QQuickItem* figure) {
  Transform(figure).SetOffset({});
  Transform(figure).SetScale(1);
}

}  // namespace

void ChipFX::DoFlipSequence() {
  // Without this, an earlier loop would go on moving the same figures against the new one.
  _sequence.Kill();
  ShowOnly(_coin);
  _sequence = Sequence(this)
                  .Append(Shine())
                  .AppendInterval(Paced(100ms))
                  .Append(Leap())
                  .Append(Spin())
                  .Append(Drop())
                  .Append(CrossFade())
                  .SetLoops(Forever);
}

void ChipFX::ShowOnly(const QQuickItem* figure) {
  for (QQuickItem* part : {_coin, _chip, _spriteSheet, _shineGlow}) part->setVisible(part == figure);
}

void ChipFX::BeginShine() {
  ShowOnly(_coin);
  _shineParticles->setVisible(false);
  // CrossFade leaves the chip at opacity 0. Unless it is restored here, the chip would be
  // invisible when Drop shows it in the second round.
  for (QQuickItem* figure : {_coin, _chip}) {
    PutAtRest(figure);
    figure->setOpacity(1);
  }
  Transform(_shineGlow).SetLocalPosition(GlowStart);
  Transform(_shineGlow).SetScale(1);
  _shineGlow->setVisible(true);

  // The stripes take longer than the shine, so they run beside the loop.
  for (double x = ShineReach; QQuickItem * stripe : std::as_const(_shineStripes)) {
    // The stripes start at 100, 120, 140 and so on, and share one end point and duration, so the
    // later ones travel further and faster.
    Transform(stripe).SetLocalPosition({x, 0});
    Animate(stripe).MoveLocalXTo(-ShineReach, 1500ms).SetEase(Ease::OutCubic);
    x += StripeGap;
  }
}

// Inserted steps count from the start of this sequence. The glow shrinks from 240ms to 640ms and
// is hidden right then, although its move lasts until 800ms.
Sequence ChipFX::Shine() {
  const Animate glow(_shineGlow);
  return Sequence(this)
      .AppendCallback([this] { BeginShine(); })
      .Append(glow.MoveLocalXTo(ShineReach, Paced(1s)))
      .InsertCallback(Paced(100ms), [this] { _shineParticles->setVisible(true); })
      .Insert(Paced(300ms), glow.ScaleTo(0.3, Paced(500ms)))
      .InsertCallback(Paced(800ms), [this] { _shineGlow->setVisible(false); });
}

Sequence ChipFX::Leap() {
  const Animate coin(_coin);
  return Sequence(this)
      .AppendInterval(Paced(500ms))
      .Append(coin.OffsetTo(Raised(-0.1), Paced(200ms)))
      .Join(coin.ScaleTo({1.1, 0.9}, Paced(200ms)))
      .Append(coin.OffsetTo(Raised(0.4), Paced(100ms)))
      .Join(coin.ScaleTo({0.8, 1.2}, Paced(100ms)));
}

Sequence ChipFX::Spin() {
  Sequence spin(this);
  spin.AppendCallback([this] {
    // The frame is reset before the sheet appears, or the chip of the last round would flash up.
    SetCurrentFrame(0);
    ShowOnly(_spriteSheet);
  });
  for (int frame = 1; frame <= LastSpinFrame; ++frame) {
    // Frame 1 comes at 0ms and frame 19 at 18 times 9.6ms, which is 172.8ms.
    spin.InsertCallback((frame - 1) * Paced(12ms), [this, frame] { SetCurrentFrame(frame); });
  }
  return spin;
}

Sequence ChipFX::Drop() {
  const Animate chip(_chip);
  return Sequence(this)
      .AppendCallback([this] {
        ShowOnly(_chip);
        Transform(_chip).SetOffset(Raised(0.3));
      })
      .Append(chip.OffsetTo({}, Paced(100ms)))
      .Join(chip.ScaleTo({0.9, 1.1}, Paced(100ms)))
      .Append(chip.ScaleTo({1.2, 0.9}, Paced(100ms)))
      .Join(chip.OffsetTo(Raised(-0.1), Paced(100ms)))
      .Append(chip.ScaleTo(1, Paced(200ms)))
      .Join(chip.OffsetTo({}, Paced(200ms)));
}

Sequence ChipFX::CrossFade() {
  return Sequence(this)
      .AppendCallback([this] {
        PutAtRest(_coin);
        // Made transparent before it becomes visible, so the coin does not pop up over the chip
        // ahead of the fade.
        _coin->setOpacity(0);
        _coin->setVisible(true);
      })
      .AppendInterval(Paced(500ms))
      .Append(Animate(_chip).FadeTo(0, Paced(300ms)))
      .Join(Animate(_coin).FadeTo(1, Paced(300ms)));
}

}  // namespace zelmora::shop
