/*
 * Turns a daily card over by hiding one face edge-on and then showing the other, and later sends
 * winning cards to the collect point. The card records its side in _view before the animation
 * begins, while each face guards its own state with _showing. A tap is merely reported through
 * OnClicked; the listener decides the suit and prize and calls ShowFrontView with them.
 */
#include "shop/daily/daily_reward_card_item.h"

#include "platform/random/random.h"
#include "platform/tween/animate.h"
#include "platform/tween/transform.h"

namespace zelmora::shop {
namespace {

constexpr auto HalfFlipTime = 200ms;
constexpr double EdgeOn = -90;
constexpr double LiftedScale = 1.1;
constexpr double DimmedOpacity = 0.65;
constexpr double CollectedScale = 1.7;

}  // namespace

Task<> DailyRewardCardItemView_Base::Show(TweenTime duration) {
  if (_showing) co_return;
  SetActivation(true);
  Animate(this).ScaleTo(1, duration).From(LiftedScale).SetEase(Ease::InQuad);
  // Hide ends at the same edge-on angle, so the faces change places while neither can be seen. The
  // scale runs for the same time, so awaiting the flip covers both.
  co_await Animate(this).FlipTo(0, duration).From(EdgeOn).SetEase(Ease::OutFlash);
}

Task<> DailyRewardCardItemView_Base::Hide(TweenTime duration) {
  // The flag falls before the animation, so a second Hide during the turn returns at once.
  if (!std::exchange(_showing, false)) co_return;
  Animate(this).ScaleTo(LiftedScale, duration).From(1);
  co_await Animate(this).FlipTo(EdgeOn, duration).From(0).SetEase(Ease::InFlash);
  SetActive(false);
}

void DailyRewardCardItemView_Base::SetActivation(bool active) {
  _showing = active;
  SetActive(active);
}

void DailyRewardCardItemBackView::IdleVibration() {
  // Clears the old loops first, so that repeated calls do not pile up.
  StopVibration();
  Random& random = Random::Shared();
  Animate(_shakenRect).ShakePosition(2, 250ms, {.Vibrato = 5}).SetLoops(Forever, Loop::Yoyo);
  Animate(_floatingRect)
      .OffsetTo({0, random.Range(-5., 5.)}, TweenTime(random.Range(1.2, 1.6)))
      .SetEase(Ease::InOutElastic)
      .SetLoops(Forever, Loop::Yoyo);
}

void DailyRewardCardItemBackView::StopVibration() {
  for (QQuickItem* rect : {_shakenRect, _floatingRect}) {
    Animate(rect).Kill();
    // A killed tween leaves the rect wherever it was, so the offset is cleared by hand.
    Transform(rect).SetOffset({});
  }
}

void DailyRewardCardItemFrontView::SetCardSuit(records::DailySuit suit) {
  const auto* look = _cardsSuitContainer->GetDailyRewardSuitData(suit);
  // A suit without a look keeps the image and colour that the face already has.
  if (!look) return;
  SetSuitImage(look->DailyRewardSuitImage);
  SetTextColor(look->TextColor);
}

void DailyRewardCardItem::Awake() {
  // _view starts as Front so that this call is not skipped as a repeat. It puts the faces in their
  // first state without animation.
  ShowBackView(false);
  _pointerArea->WentUp.Subscribe(this, [this](const PointerEvent&) {
    // _canClick is tested first, so a tap on a dimmed card does not use up its one click.
    if (_canClick && !std::exchange(_hasClicked, true)) OnClicked.Dispatch(this);
  });
}

Task<> DailyRewardCardItem::ShowBackView(bool withAnimation) {
  if (std::exchange(_view, CardItemView::Back) == CardItemView::Back) return {};
  return TurnOver(_frontView, _backView, withAnimation);
}

Task<> DailyRewardCardItem::ShowFrontView(bool withAnimation, records::DailySuit suit, int prize) {
  // A card that already lies face up keeps its first suit and prize.
  if (std::exchange(_view, CardItemView::Front) == CardItemView::Front) return {};
  _suit = suit;
  _reward = prize;
  _frontView->SetCardSuit(suit);
  _frontView->SetSuitReward(prize);
  _backView->StopVibration();
  return TurnOver(_backView, _frontView, withAnimation);
}

Task<> DailyRewardCardItem::TurnOver(DailyRewardCardItemView_Base* from, DailyRewardCardItemView_Base* to,
                                     bool withAnimation) {
  if (withAnimation) {
    co_await from->Hide(HalfFlipTime);
    // The card may be destroyed while the first half of the turn is awaited.
    if (!IsDestroyed()) co_await to->Show(HalfFlipTime);
  } else {
    from->SetActivation(false);
    to->SetActivation(true);
  }
}

Task<> DailyRewardCardItem::CollectAct(QPointF collectPoint, TweenTime duration, TweenTime delay) {
  // Undoes the dimming of SetClickable(false) for a card that is collected.
  setOpacity(1);
  // Raised and not moved to the end of its siblings, which would give it another cell of the grid.
  setZ(1 + delay.count());
  // The delay counts from the end of this 500ms punch. With a delay of 70ms and a duration of
  // 450ms, the card lands after 1020ms.
  co_await Animate(this).PunchScale(0.2, 500ms, {.Vibrato = 10, .Elasticity = 1}).AsTask(Token());
  Animate(this).ScaleTo(CollectedScale, duration).SetDelay(delay).SetEase(Ease::OutBounce);
  Animate(this).MoveTo(collectPoint, duration).SetDelay(delay).SetEase(Ease::InOutCubic);
}

void DailyRewardCardItem::SetClickable(bool clickable) {
  _canClick = clickable;
  setOpacity(clickable ? 1 : DimmedOpacity);
}

}  // namespace zelmora::shop
