#include "gofish/cards/board_card_view.h"

#include <QScopeGuard>

#include "core/audio/audio.h"

namespace zelmora::gofish {

void BoardCardView::Init(QQuickItem* revealPosition, QQuickItem* moveArea, double scaleFactor) {
  _revealPosition = revealPosition;
  _moveArea = moveArea;
  Transform(this).SetScale(scaleFactor);
  SetDim(true);
  _raycastReciever->Tapped.Subscribe(this, [this](const PointerEvent&) { Tapped.Dispatch(); });
  _raycastReciever->DragBegan.Subscribe(this, [this](const PointerEvent&) { OnStartDrag(); });
  _raycastReciever->Dragged.Subscribe(this, &BoardCardView::MoveAlong);
  _raycastReciever->DragEnded.Subscribe(this, [this](const PointerEvent&) { _isDragging = false; });
}

Task<> BoardCardView::Reveal(CancellationToken cancel) {
  return ShowAtRevealPoint(500ms, 150ms, 250ms, std::move(cancel));
}

Task<> BoardCardView::RevealAnonymous(CancellationToken cancel) {
  return ShowAtRevealPoint(400ms, 250ms, 400ms, std::move(cancel));
}

Task<> BoardCardView::ShowAtRevealPoint(TweenTime flight, TweenTime growth, Duration pause, CancellationToken cancel) {
  const QScopeGuard vanish([card = Ref(this)] { platform::Destroy(card); });
  _isRevealing = true;
  Transform(this).BringToFront();
  SetDim(false);
  core::Audio::Play(core::AudioLibrarySounds::DealCard);
  co_await MoveTo({Transform(_revealPosition).WorldPosition()}, Space::World, flight).AsTask(cancel);
  co_await Animate(this).ScaleTo(1, growth).SetEase(Ease::OutExpo).AsTask(cancel);
  co_await Delay(pause, cancel);
}

void BoardCardView::OnStartDrag() {
  _isDragging = true;
  Transform(this).BringToFront();
}

void BoardCardView::MoveAlong(const PointerEvent& pointer) {
  if (!_isRevealing && FollowFinger(pointer, _moveArea)) StopMoving();
}

}  // namespace zelmora::gofish
