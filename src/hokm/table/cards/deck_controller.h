#pragma once

#include <optional>
#include <vector>

#include "hokm/table/cards/card_controller.h"
#include "table/cards/hand.h"

namespace zelmora::hokm {

using CardViews = std::vector<Ref<CardController>>;

/// The hand of one seat. The local player's is a sorted fan that can be played from; the others hold their cards unseen
/// until they are revealed. It slides within its parent, from below the centre to above it.
class DeckController : public table::Hand {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_PROPERTY(bool, canShowCards, CanShowCards)

 public:
  using Hand::Hand;

  /// The participant index that goes with every card played from this hand.
  void SetOwnerIndex(int ownerIndex) { _ownerIndex = ownerIndex; }
  /// Counts from the next deal on.
  void SetTrump(ETrumpSuit suit) { _currentTrump = suit; }

  /// From left to right.
  [[nodiscard]] std::vector<CardController*> Cards() const { return Row().All<CardController>(); }
  [[nodiscard]] CardController* PeekCard(HokmCardData card) const;
  /// Whether the rules allowed this card at the latest turn.
  [[nodiscard]] bool TruePlayableCheck(HokmCardData card) const;

  /// The hand holds the cards at once, and shows them after it has folded and slid in again.
  Task<> AddCards(CardViews cards);
  /// None when the hand does not hold the card.
  CardController* PullCard(HokmCardData card);
  /// Destroys the cards, and ends whatever the hand was doing.
  void Clear();

  /// Keeps the card lifted out of the fan and drawn over it, however the hand is arranged meanwhile, until `until` is
  /// cancelled.
  Task<> PickOut(HokmCardData card, CancellationToken until);
  /// Draws the card over its neighbours in the fan, in its own place, until `until` is cancelled or the card leaves.
  Task<> Spotlight(HokmCardData card, CancellationToken until);

  void SetInteractive(bool isActive);
  void FilterCards(CardList playable);
  void ArrangeCards();

  Task<> HideDeck(bool immediate);
  /// Shows a hidden hand at half size.
  void RevealCards();
  void HideRevealedCards();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> ShowDeck(bool immediate, CancellationToken cancel);
  Task<> Fold(bool immediate, CancellationToken cancel);
  Task<> SlideTo(QPointF position, TweenTime duration, const CancellationToken& cancel);
  CancellationToken BeginSlide();
  void LayCardsOut();
  /// The cards move to their new places at once, but one that the player holds, lifted or dragged, stays where it is
  /// and goes to its new place when it is let go.
  void FollowReach() override;
  /// Each card takes as long as its distance from the middle of the fan. A card that the player holds, lifted or
  /// dragged, only learns its new place unless `movesHeldCards`.
  void ArrangeCards(TweenTime timePerUnit, bool movesHeldCards);
  void OnCardPicked(CardController* card);
  void OnCardReleased(bool onPlayArea, CardController* card);

  CardList _currentPlayableCards;
  int _ownerIndex = 0;
  ETrumpSuit _currentTrump{};
  std::optional<HokmCardData> _pickedOut;
};

}  // namespace zelmora::hokm
