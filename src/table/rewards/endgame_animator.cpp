/*
 * Waits for the dialog to settle, then unfolds the panel on one timeline: frame and ribbon
 * together, the gains one by one, and the bonus part if there is one. `_hasTitleRewards` links the
 * setup to the animation. It is read only after the frame wait, so `InitTitleRewardsPanel` or
 * `DisableSubPanel` must be called before that wait is over.
 */
#include "table/rewards/endgame_animator.h"

#include "platform/async/wait.h"
#include "platform/tween/animate.h"

namespace zelmora::table {
namespace {

/// Counted in frames, not time: the panel stays unseen while the dialog pops open and its layout settles.
constexpr int UnfoldFrames = 30;
constexpr auto FrameCue = 400ms;
constexpr auto FrameGrowTime = 500ms;
constexpr auto PopInterval = 100ms;
constexpr auto PartGrowTime = 300ms;
constexpr auto SubRibbonCue = FrameCue + 700ms;
constexpr auto PreviewCue = FrameCue + 1s;

Tween Widen(QQuickItem* ribbon) {
  return Animate(ribbon).ScaleXTo(1, PartGrowTime).From(0).SetEase(Ease::OutBack);
}

Tween OpenVertically(QQuickItem* panel, TweenTime duration) {
  return Animate(panel).ScaleYTo(1, duration).From(0).SetEase(Ease::OutBack);
}

}  // namespace

void EndgameAnimator::InitTitleRewardsPanel(std::vector<int> values, int baseValue) {
  // Must be read before `values` is moved from below.
  _hasTitleRewards = !values.empty();
  _titleRewardsBox->setVisible(_hasTitleRewards);
  _bonusPreview->InitTrophyValues(std::move(values), baseValue);
}

void EndgameAnimator::DisableSubPanel() {
  _hasTitleRewards = false;
  _titleRewardsBox->setVisible(false);
}

Task<> EndgameAnimator::Unfold() {
  for (int frame = 0; frame < UnfoldFrames; ++frame) co_await NextFrame(Token());
  setOpacity(1);
  const Sequence unfolding = Sequence(this)
                                 .Insert(FrameCue, OpenVertically(_panelFrame, FrameGrowTime))
                                 .Insert(FrameCue, Widen(_ribbon))
                                 .InsertCallback(FrameCue, [this] { SetOpened(true); });
  // The gains start at 400, 500, 600 ms and so on. `DoPopSequence` hides the icon and amount as
  // soon as it is called, so the later gains wait without them.
  for (auto cue = FrameCue; PopReward * reward : std::as_const(_popRewards)) {
    unfolding.Insert(cue, reward->DoPopSequence());
    cue += PopInterval;
  }
  // Without bonuses the sequence ends with the gains and the toast preview never starts.
  if (!_hasTitleRewards) co_return;
  // The sub-ribbon opens at 1100 ms and the preview from 1400 to 1700 ms. The toasts wait for the
  // whole sequence, because they need the preview at its final size.
  unfolding.Insert(SubRibbonCue, Widen(_subRibbon))
      .Insert(PreviewCue, OpenVertically(_bonusPreview, PartGrowTime))
      .OnComplete([this] { _bonusPreview->DoToastPreview(); });
}

}  // namespace zelmora::table
