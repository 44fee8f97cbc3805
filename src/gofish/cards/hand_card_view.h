#pragma once

#include "gofish/cards/card_faces_view.h"
#include "gofish/cards/card_view.h"
#include "gofish/cards/hand_card_view_raycast_reciever.h"
#include "gofish/commands/go_fish_card_data.h"
#include "gofish/turn/card_requested.h"

namespace zelmora::gofish {

/// Whose hand a card is in: the local player's cards are face up and full size, all others face down and half that.
enum class Holder { Local, Other };

constexpr double ScaleOf(Holder holder) {
  return holder == Holder::Local ? 1 : 0.5;
}

/// What a hand and the input may do with a card that a seat holds.
class IHandCardView {
 public:
  virtual ~IHandCardView() = default;

  [[nodiscard]] virtual GoFishCardData CardData() const = 0;
  /// Gives the card the side and the size of its holder's cards.
  virtual void Init(Holder holder, bool isInteractable) = 0;
  virtual void SetData(GoFishCardData data, const QString& faceImage) = 0;
  virtual Task<> FaceFront(bool withAnimation) = 0;
  virtual Task<> FaceBack(bool withAnimation) = 0;
  /// A picked card goes back down.
  virtual void ResetLastRequestedCard(TweenTime delay) = 0;
  virtual void OnTurnInHandChanged(bool isMyTurn, TweenTime delayAnim) = 0;
  /// The tap: picks this card's rank, while the card is interactable.
  virtual void OnMyTurnToChoseACard() = 0;
  /// Flies to the middle of the table, turns to the side that `receiver` shows, and becomes a child of `hand`.
  virtual Task<> TransferToPlayer(QQuickItem* hand, Holder receiver, Duration delay, CancellationToken cancel) = 0;

 protected:
  IHandCardView() = default;
  IHandCardView(const IHandCardView&) = default;
  IHandCardView& operator=(const IHandCardView&) = default;
};

/// A card that a seat holds; its template is `HeldCard`.
class HandCardView : public CardView, public IHandCardView {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::gofish::HandCardViewRaycastReciever, raycastReciever)
  ZELMORA_REFERENCE(zelmora::gofish::CardFacesView, face)
  ZELMORA_REFERENCE(zelmora::gofish::CardFacesView, back)
  /// Holds both sides. It is what bounces, so a bounce never disturbs a move of the card.
  ZELMORA_REFERENCE(QQuickItem, body)
  /// The card stands out of the fan as the rank to ask for.
  ZELMORA_PROPERTY(bool, picked, Picked)

 public:
  using CardView::CardView;

  void Init(CardRequested& cardRequested);
  void Init(Holder holder, bool isInteractable) override;
  void SetData(GoFishCardData data, const QString& faceImage) override;
  [[nodiscard]] GoFishCardData CardData() const override { return _cardData; }

  /// Sends the card to its place in the fan, which is its rest position from this moment on.
  Tween TakePlace(Pose place, bool withAnimation);
  /// The card is no longer part of a fan, and stays where it is.
  void LeaveFan();
  void OnTurnInHandChanged(bool isMyTurn, TweenTime delayAnim) override;
  void OnMyTurnToChoseACard() override;
  void ResetLastRequestedCard(TweenTime delay) override;

  [[nodiscard]] bool IsFacedFront() const { return _isFacedFront; }
  Task<> FaceFront(bool withAnimation) override { return TurnOver(true, withAnimation); }
  Task<> FaceBack(bool withAnimation) override { return TurnOver(false, withAnimation); }

  /// The middle of the table is the world's origin.
  Task<> TransferToPlayer(QQuickItem* hand, Holder receiver, Duration delay, CancellationToken cancel) override;

 private:
  void OnInteractableChanged() override;
  [[nodiscard]] Pose CurrentPlace() const;
  void Bounce(TweenTime delay);
  Task<> TurnOver(bool front, bool withAnimation);
  void ShowSide(bool front);

  Injection _injection{this, static_cast<void (HandCardView::*)(CardRequested&)>(&HandCardView::Init)};
  CardRequested* _cardRequested = nullptr;
  GoFishCardData _cardData;
  Holder _holder = Holder::Other;
  CancellationSource _flip;
  bool _isFacedFront = false;
};

}  // namespace zelmora::gofish
