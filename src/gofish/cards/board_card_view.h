#pragma once

#include "gofish/cards/board_card_view_raycast_reciever.h"
#include "gofish/cards/card_view.h"

namespace zelmora::gofish {

class IDeckCardsView;

/// What the input and the pile may do with a card of the pile.
class IBoardCardView {
 public:
  virtual ~IBoardCardView() = default;

  /// The local player's draw, by a tap or on the table's behalf. Only a bright card at rest is drawn.
  virtual void Reveal() = 0;
  virtual void OnStartDrag() = 0;
  /// The card stays where it was dropped.
  virtual void OnEndDrag() = 0;
  /// Follows the finger, inside the pile's spread area.
  virtual void MoveAlong(const PointerEvent& pointer) = 0;
  /// Another seat's draw: the card is shown at the reveal point and destroyed, also when that is cancelled.
  virtual Task<> RevealAnonymous(CancellationToken cancel) = 0;

 protected:
  IBoardCardView() = default;
  IBoardCardView(const IBoardCardView&) = default;
  IBoardCardView& operator=(const IBoardCardView&) = default;
};

/// A face-down card of the draw pile; its template is `PondCard`. It can be pushed around at any time, and tapped
/// while the pile is open.
class BoardCardView : public CardView, public IBoardCardView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::BoardCardViewRaycastReciever, raycastReciever)

 public:
  using CardView::CardView;

  void Init(IDeckCardsView& deckCardsView, QQuickItem* revealPosition, QQuickItem* moveArea, double scaleFactor);

  [[nodiscard]] bool CanReveal() const { return IsInteractable() && !_isRevealing && !_isDragging; }
  [[nodiscard]] bool IsRevealing() const { return _isRevealing; }

  void Reveal() override;
  /// The local player's draw once the seat has taken the card: it leaves the pile at once, is shown at the reveal
  /// point and destroyed, also when that is cancelled.
  Task<> RevealForLocalPlayer(CancellationToken cancel);
  Task<> RevealAnonymous(CancellationToken cancel) override;

  void OnStartDrag() override;
  void OnEndDrag() override { _isDragging = false; }
  void MoveAlong(const PointerEvent& pointer) override;

  /// The local player draws this card.
  Event<> Chosen;

 private:
  Task<> ShowAtRevealPoint(TweenTime flight, TweenTime growth, Duration pause, CancellationToken cancel);

  IDeckCardsView* _deckCardsView = nullptr;
  QQuickItem* _revealPosition = nullptr;
  QQuickItem* _moveArea = nullptr;
  bool _isDragging = false;
  bool _isRevealing = false;
};

}  // namespace zelmora::gofish
