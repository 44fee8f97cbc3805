/*
 * Swaps the button's moving part for its still one while a hit plays, and swaps back when the
 * sequence completes. The base class owns that exchange; the derived class supplies only the
 * sequence.
 */
#include "liveops/events/effects/race_ops_hit_animator.h"

#include "platform/tween/animate.h"

namespace zelmora::liveops {

void LiveOpsAnimatorBase::DoHitAnimation() {
  _hit.Kill();
  ShowStill(true);
  _hit = GenerateHitSequence();
  _hit.OnComplete([this] { ShowStill(false); });
}

void LiveOpsAnimatorBase::ShowStill(bool still) {
  _staticPart->setVisible(still);
  _dynamicPart->setVisible(!still);
}

Sequence RaceOpsHitAnimator::GenerateHitSequence() {
  _glow->setVisible(true);
  _glow->setOpacity(0.5);
  // A hit that was cut short may have left these scales part-way, so each starts from 1.
  Transform(_glow).SetScale(1);
  Transform(_flag).SetScale(1);
  _starParticles->Play();
  _starDebrisParticles->Play();
  // The last tween ends at 700 ms, but the callback stretches the sequence, and so the still
  // picture, to a full second.
  return Sequence(this)
      .Insert(0s, Animate(_glow).FadeTo(0, 700ms))
      .Insert(0s, Animate(_glow).ScaleTo(2.5, 700ms))
      .Insert(0s, Animate(_flag).ScaleTo(0.8, 200ms))
      .Insert(200ms, Animate(_flag).ScaleTo(1.05, 200ms))
      .Insert(400ms, Animate(_flag).ScaleTo(1, 100ms))
      .InsertCallback(1s, [this] { _glow->setVisible(false); });
}

}  // namespace zelmora::liveops
