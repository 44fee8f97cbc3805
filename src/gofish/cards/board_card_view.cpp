/*
 * Takes a card of the pile from being pushed around to being revealed. A tap only announces
 * `Chosen`; the reveal itself starts with `RevealForLocalPlayer` or `RevealAnonymous`, which share
 * one flight, growth and pause and differ in their timing. `Init` has to come first, because it
 * supplies the pile and the reveal point that these steps use without a check.
 */
#include "gofish/cards/board_card_view.h"

#include <QScopeGuard>

#include "core/audio/audio.h"
#include "gofish/pile/i_deck_cards_view.h"

namespace zelmora::gofish {

void BoardCardView::Init(IDeckCardsView& deckCardsView, QQuickItem* revealPosition, QQuickItem* moveArea,
                         double scaleFactor) {
  _deckCardsView = &deckCardsView;
  _revealPosition = revealPosition;
  _moveArea = moveArea;
  _isRevealing = false;
  SetOriginalScale(scaleFactor);
  SetDim(true);
  _raycastReciever->Init(*this);
}

void BoardCardView::Reveal() {
  if (CanReveal()) Chosen.Dispatch();
}

Task<> BoardCardView::RevealForLocalPlayer(CancellationToken cancel) {
  // The pile lets go of the card before the flight starts. The guard in `ShowAtRevealPoint`
  // reports the same card again at the end, so `AfterRevealed` must accept a second call.
  _deckCardsView->AfterRevealed(*this);
  return ShowAtRevealPoint(500ms, 150ms, 250ms, std::move(cancel));
}

Task<> BoardCardView::RevealAnonymous(CancellationToken cancel) {
  return ShowAtRevealPoint(400ms, 250ms, 400ms, std::move(cancel));
}

Task<> BoardCardView::ShowAtRevealPoint(TweenTime flight, TweenTime growth, Duration pause, CancellationToken cancel) {
  // However the reveal ends, the pile forgets the card and it goes.
  const QScopeGuard vanish([card = Ref(this)] {
    if (!card) return;
    card->_isRevealing = false;
    card->_deckCardsView->AfterRevealed(*card);
    platform::Destroy(card);
  });
  // From here on a tap no longer draws the card, and a finger cannot pull it off its flight.
  _isRevealing = true;
  Transform().BringToFront();
  SetDim(false);
  core::Audio::Play(core::AudioLibrarySounds::DealCard);
  co_await MoveTo({platform::Transform(_revealPosition).WorldPosition()}, Space::World, flight).AsTask(cancel);
  co_await Animate(this).ScaleTo(1, growth).SetEase(Ease::OutExpo).AsTask(cancel);
  co_await Delay(pause, cancel);
}

void BoardCardView::OnStartDrag() {
  _isDragging = true;
  Transform().BringToFront();
}

void BoardCardView::MoveAlong(const PointerEvent& pointer) {
  // A running move is stopped once the finger has taken the card, or both would set its position.
  if (!_isRevealing && FollowFinger(pointer, _moveArea)) StopMoving();
}

}  // namespace zelmora::gofish
