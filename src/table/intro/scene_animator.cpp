/*
 * Brings a table in, either finished at once or through a timed intro. The intro first moves the
 * bars away and hides the seats, then shows the table, starts the bars' bounce and pops the seats
 * up one after another. Load() has to run first, because the props it returns decide how the table
 * enters.
 */
#include "table/intro/scene_animator.h"

#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

constexpr double OpeningZoom = 1.18;
constexpr auto OpeningZoomTime = 1800ms;
constexpr double BarOutsideView = 8 * WorldUnit;

}  // namespace

void SceneAnimator::InitSceneAnimator(const QString& tableId, bool immediate) {
  _props = _table->Load(tableId);
  if (immediate) {
    // The bars need no reset on this path, since only the intro moves them out of view.
    _table->Play(TableAnimator::Entrance::StartStatic);
    SetAvatarsVisibility(true);
    return;
  }
  Animate(_camera).ScaleTo(1, OpeningZoomTime).From(OpeningZoom).SetEase(Ease::InOutSine);
  // The zoom is not part of the intro's sequence, so the two run side by side.
  DoIntroSequence();
}

void SceneAnimator::DoIntroSequence() {
  SetHeaderFooterOutsideView();
  SetAvatarsVisibility(false);
  const Sequence intro = Sequence(this)
                             .AppendInterval(Ms(&Timing::SceneIntroBeforeTableDelayMs))
                             .AppendCallback([this] { ShowTable(); })
                             .AppendInterval(Ms(&Timing::SceneIntroBeforeUiDelayMs))
                             .AppendCallback([this] { DoIntroUI(); });
  // The first seat has a delay of its own. With 300 ms for it and 100 ms between seats, three
  // seats start 300, 400 and 500 ms after the callback that starts the bars.
  auto pause = Ms(&Timing::SceneIntroBeforeFirstAvatarDelayMs);
  for (IntroSeat* seat : std::as_const(_seats)) {
    intro.AppendInterval(pause).AppendCallback([seat] { seat->DoAvatarIntro(); });
    pause = Ms(&Timing::SceneIntroBetweenAvatarsDelayMs);
  }
}

void SceneAnimator::SetHeaderFooterOutsideView() {
  // Opposite signs send the bars out on opposite sides; an offset of 0 is the place where each
  // bounce ends.
  if (_header) Transform(_header).SetOffset({0, BarOutsideView});
  if (_footer) Transform(_footer).SetOffset({0, -BarOutsideView});
}

void SceneAnimator::SetAvatarsVisibility(bool visible) {
  for (IntroSeat* seat : std::as_const(_seats)) seat->SetVisibility(visible);
}

void SceneAnimator::ShowTable() {
  // Null props mean that the table has none, and its carpet then floats down instead of rolling
  // out.
  _table->Play(_props ? TableAnimator::Entrance::Start : TableAnimator::Entrance::StartNormal);
  if (auto* prop = qobject_cast<PwfAnimatedProp*>(_props)) prop->AnimateTableProps(false);
}

void SceneAnimator::DoIntroUI() {
  using T = Timing;
  // A bounce that is still running is stopped first, so that two never pull at the same bars.
  _sequence.Kill();
  _sequence = Sequence(this);
  AppendBounce(
      _footer,
      {{{1, 1.2}, &T::SceneIntroFooterStretchIntoViewDurationMs, 0, &T::SceneIntroFooterMoveIntoViewDurationMs},
       {{1.1, 0.9},
        &T::SceneIntroFooterFirstBounceAnchorDurationMs,
        -1,
        &T::SceneIntroFooterFirstBounceOffsetDurationMs},
       {{1, 1.05},
        &T::SceneIntroFooterFirstReboundScaleDurationMs,
        0,
        &T::SceneIntroFooterFirstReboundAnchorDurationMs},
       {{1.02, 0.98},
        &T::SceneIntroFooterSecondBounceScaleDurationMs,
        -0.2,
        &T::SceneIntroFooterSecondBounceAnchorDurationMs},
       {1, &T::SceneIntroFooterFinalScaleDurationMs, 0, &T::SceneIntroFooterFinalAnchorDurationMs}});
  // These steps join the same sequence behind the footer's, so the header waits until the footer
  // has settled, or starts at once when there is no footer.
  AppendBounce(
      _header,
      {{{1, 1.2}, &T::SceneIntroHeaderStretchIntoViewDurationMs, 0, &T::SceneIntroHeaderMoveIntoViewDurationMs},
       {{1.05, 0.95}, &T::SceneIntroHeaderBounceScaleDurationMs, 0.5, &T::SceneIntroHeaderBounceAnchorDurationMs},
       {1, &T::SceneIntroHeaderSettleScaleDurationMs, 0, &T::SceneIntroHeaderSettleAnchorDurationMs}});
}

void SceneAnimator::AppendBounce(QQuickItem* bar, std::initializer_list<BounceStep> steps) {
  if (!bar) return;
  for (const BounceStep& step : steps) {
    _sequence.Append(Animate(bar).ScaleTo(step.Scale, Ms(step.ScaleTime)))
        .Join(Animate(bar).OffsetTo({0, step.OffsetY}, Ms(step.MoveTime)));
  }
}

}  // namespace zelmora::table
