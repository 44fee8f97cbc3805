#pragma once

#include <QPointF>

#include "platform/async/task.h"

namespace zelmora::gofish {

class BoardCardView;

/// What the cards, the hands and the sequencer may do with the draw pile.
class IDeckCardsView {
 public:
  virtual ~IDeckCardsView() = default;

  /// The reveal point in the world, where a drawn card is shown before it goes to a hand.
  [[nodiscard]] virtual QPointF InitialPos() const = 0;
  [[nodiscard]] virtual bool DoesHaveAnyCard() const = 0;
  /// Replaces the pile by as many cards as the counter holds: after a pause they form a ring and fly apart.
  virtual Task<> Init() = 0;
  /// Makes the whole pile bright and tappable, or dim and inert.
  virtual void SetCardsInteractable(bool interactable) = 0;
  /// The pile forgets a card that is being revealed.
  virtual void AfterRevealed(BoardCardView& cardView) = 0;
  /// Shows another seat thinking and drawing. The pile loses a card even when that is cancelled.
  virtual Task<> TransferACardAnonymousToPlayer(CancellationToken cancel) = 0;
  /// Draws a random card for the local player, who has not tapped one. False when the card chosen cannot be drawn.
  virtual bool TransferACardToLocalPlayer() = 0;
  /// Rebuilds the pile with `count` cards.
  virtual Task<> OnSync(int count) = 0;

 protected:
  IDeckCardsView() = default;
  IDeckCardsView(const IDeckCardsView&) = default;
  IDeckCardsView& operator=(const IDeckCardsView&) = default;
};

}  // namespace zelmora::gofish
