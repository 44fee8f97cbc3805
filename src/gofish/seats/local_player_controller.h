#pragma once

#include <memory>
#include <vector>

#include "gofish/seats/other_player_controller.h"

namespace zelmora::gofish {

/// The local player's seat, which also runs the choice of a rank and a player to ask, and the draw from the pile.
class LocalPlayerController : public PlayerController {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// What the player's choice waits for.
  enum class Awaited { Nothing, Card, Seat };
  Q_ENUM(Awaited)

  ZELMORA_PROPERTY(Awaited, choiceAwaits, ChoiceAwaits)

 public:
  using PlayerController::PlayerController;

  void Init(DeckCardsView& pile, CardRequested& cardRequested);

  [[nodiscard]] bool IsLocalPlayer() const override { return true; }

  /// Waits until the player has tapped a card and then one of `targets`.
  Task<RequestCardCmd> RequestCard(std::vector<OtherPlayerController*> targets, CancellationToken cancel);

  /// Opens the pile: whichever card the player takes will be this one.
  void SetDrawnCardFromBoardData(GoFishCardData card);
  /// Takes the card for a player who was told to draw and has not.
  void TakeUntakenDraw();

 private:
  Task<OtherPlayerController*> ChooseTarget(std::vector<OtherPlayerController*> targets, CancellationToken cancel);
  Task<> DrawFromBoard(BoardCardView* card);
  std::shared_ptr<Arrival> CloseDraw();

  Injection _injection{this, &LocalPlayerController::Init};
  DeckCardsView* _pile = nullptr;
  const CardRequested* _cardRequested = nullptr;
  /// Set from the server's report of a draw until a card is taken.
  std::shared_ptr<Arrival> _untakenDraw;
  Subscription _untakenDrawCancelled;
};

}  // namespace zelmora::gofish
