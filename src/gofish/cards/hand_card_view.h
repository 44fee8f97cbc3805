#pragma once

#include "gofish/cards/card_faces_view.h"
#include "gofish/cards/card_view.h"
#include "gofish/commands/go_fish_card_data.h"
#include "gofish/turn/card_requested.h"

namespace zelmora::gofish {

/// Whose hand a card is in: the local player's cards are face up and full size, all others face down and half that.
enum class Holder { Local, Other };

constexpr double ScaleOf(Holder holder) {
  return holder == Holder::Local ? 1 : 0.5;
}

/// A card that a seat holds; its template is `HeldCard`.
class HandCardView : public CardView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::CardFacesView, face)
  ZELMORA_REFERENCE(zelmora::gofish::CardFacesView, back)
  /// Holds both sides. It is what bounces, so a bounce never disturbs a move of the card.
  ZELMORA_REFERENCE(QQuickItem, body)
  /// The card stands out of the fan as the rank to ask for.
  ZELMORA_PROPERTY(bool, picked, Picked)

 public:
  using CardView::CardView;

  void Init(CardRequested& cardRequested);
  /// Gives the card the side and the size of its holder's cards.
  void GiveTo(Holder holder, bool isInteractable);
  void SetData(GoFishCardData data, const QString& faceImage);
  [[nodiscard]] GoFishCardData CardData() const { return _cardData; }

  /// Sends the card to its place in the fan, which is its rest position from this moment on.
  Tween TakePlace(Pose place, bool withAnimation);
  /// The card is no longer part of a fan, and stays where it is.
  void LeaveFan();
  void OnTurnInHandChanged(bool isMyTurn, TweenTime delayAnim);
  /// A picked card goes back down.
  void ResetLastRequestedCard(TweenTime delay);

  [[nodiscard]] bool IsFacedFront() const { return _isFacedFront; }
  Task<> FaceFront(bool withAnimation) { return TurnOver(true, withAnimation); }
  Task<> FaceBack(bool withAnimation) { return TurnOver(false, withAnimation); }

  /// Flies to the world point `middle`, turns to the side that `receiver` shows, and becomes a child of `hand`.
  Task<> TransferToPlayer(QQuickItem* hand, Holder receiver, QPointF middle, Duration delay, CancellationToken cancel);

 private:
  void OnInteractableChanged() override;
  void OnMyTurnToChoseACard();
  [[nodiscard]] Pose CurrentPlace() const;
  void Bounce(TweenTime delay);
  Task<> TurnOver(bool front, bool withAnimation);
  void ShowSide(bool front);

  Injection _injection{this, &HandCardView::Init};
  CardRequested* _cardRequested = nullptr;
  GoFishCardData _cardData;
  Holder _holder = Holder::Other;
  CancellationSource _flip;
  bool _isFacedFront = false;
};

}  // namespace zelmora::gofish
