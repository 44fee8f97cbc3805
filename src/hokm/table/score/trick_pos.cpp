/*
 * Shows a team's tricks as a row of icons with a counter. UpdateTricks stores the new count at
 * once and launches one icon for each added trick; when an icon lands, the counter pulses and its
 * text catches up. ResetTricks cancels the waiting animations, destroys the icons and clears the
 * counter.
 */
#include "hokm/table/score/trick_pos.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "platform/async/wait.h"
#include "platform/scene/templates.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr double TrickPopScale = 1.2;
constexpr int MostTricks = 13;

}  // namespace

Task<> TrickIcon::FlyToTrickPos(QPointF position) {
  const Animate icon(this);
  co_await icon.ScaleTo(TrickPopScale, Ms(&Timing::TrickIconSpawnScaleDurationMs)).From(0.0).SetEase(Ease::OutBounce);
  // The icon can be destroyed by a reset while it pops up, and must not be animated after that.
  if (IsDestroyed()) co_return;
  // Not awaited, so the icon shrinks back to its normal size while it moves.
  icon.ScaleTo(1, Ms(&Timing::TrickIconSettleScaleDurationMs));
  co_await icon.MoveLocalTo(position, Ms(&Timing::TrickIconMoveToCounterDurationMs));
}

void TrickPos::UpdateTricks(int trickCount) {
  // Icons can only be added below, so a smaller count starts again from an empty row.
  if (trickCount < _trickCount) ResetTricks();
  SetTrickCount(std::clamp(trickCount, 0, MostTricks));
  // Places start at 0: going from 3 icons to a count of 5 adds places 3 and 4, which fly to 3 and
  // 4 times the distance between tricks.
  for (auto place = static_cast<int>(_tricks.size()); place < _trickCount; ++place) {
    auto* icon = _tricks.emplace_back(Instantiate<TrickIcon>(u"TrickStack"_s, _tray));
    Transform(icon).SetWorldPosition(Transform(_startPoint).WorldPosition());
    Transform(icon).SendToBack();
    ShowAnimation(icon, place);
  }
}

Task<> TrickPos::ShowAnimation(TrickIcon* icon, int place) {
  const CancellationToken cancel = InitToken();
  if (_playerTeam) core::Audio::Play(core::AudioLibrarySounds::HandWin);
  co_await WithCancellation(icon->FlyToTrickPos(_tricksDistance * place), cancel);
  // Icons may land close together; the earlier pulse is finished first, so that two of them do not
  // scale the counter at once.
  Animate(this).Complete();
  Sequence(this)
      .Append(Animate(this).ScaleTo(TrickPopScale, Ms(&Timing::TrickCounterScaleUpDurationMs)))
      .AppendCallback([this] { ShowCount(); })
      .Append(Animate(this).ScaleTo(1, Ms(&Timing::TrickCounterScaleDownDurationMs)));
}

void TrickPos::ResetTricks() {
  CancelPreviousInitOperation();
  for (TrickIcon* icon : std::exchange(_tricks, {})) icon->Destroy();
  SetTrickCount(0);
  ShowCount();
}

void TrickPos::ShowCount() {
  _counterText->SetText(_trickCount);
  _counterText->SetActive(_trickCount > 0);
}

}  // namespace zelmora::hokm
