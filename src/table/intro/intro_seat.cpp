/*
 * Puts the seat and its name plate into their starting state, then returns the sequence that
 * scales the seat up and brings the plate in.
 */
#include "table/intro/intro_seat.h"

#include "platform/tween/animate.h"

namespace zelmora::table {

Sequence IntroSeat::DoAvatarIntro() {
  // The scales drop to 0 before the seat turns opaque, so that it does not flash up at full size.
  Transform(this).SetScale(0);
  Transform(_namePlate).SetOffset({0, WorldUnit});
  Transform(_namePlate).SetScale(0);
  SetVisibility(true);

  const Animate plate(_namePlate);
  const auto plateStart = Ms(&Timing::AvatarIntroNamePlateStartDelayMs);
  return Sequence(this)
      .Append(Animate(this).ScaleTo(1, Ms(&Timing::AvatarIntroBodyScaleInDurationMs)).SetEase(Ease::OutBack))
      .AppendInterval(Ms(&Timing::AvatarIntroBodySettleDurationMs))
      .Insert(plateStart, plate.OffsetTo({}, Ms(&Timing::AvatarIntroNamePlateMoveDurationMs)).SetEase(Ease::OutBack))
      .Insert(plateStart, plate.ScaleTo(1, Ms(&Timing::AvatarIntroNamePlateScaleDurationMs)).SetEase(Ease::OutBack));
}

}  // namespace zelmora::table
