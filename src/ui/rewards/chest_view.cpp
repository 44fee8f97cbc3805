/*
 * Plays one animation of a figure with another queued behind it, and picks the chest's skin by
 * name.
 */
#include "ui/rewards/chest_view.h"

namespace zelmora::ui {

void AnimatedFigure::Play(const QString& first, TweenTime delay, const QString& next) {
  // Without this, Open() 1 s after Close() would be overrun by the pending "jump" half a second
  // later.
  _queued.Kill();
  // Emptied first, so that setting the same name again still counts as a change and starts the
  // animation over.
  SetAnimation({});
  SetAnimation(first);
  _queued = DelayedCall(this, delay, [this, next] { SetAnimation(next); });
}

void ChestView::SetSkin(const QString& chestSkin) {
  setProperty("skin", chestSkin == u"ChestReward_1"   ? u"skin2"_s
                      : chestSkin == u"ChestReward_2" ? u"skin3"_s
                                                      : u"skin1"_s);
}

}  // namespace zelmora::ui
