/*
 * Turns the local player's taps into a request and into a drawn card. A request waits for a rank
 * in the shared `CardRequested`, then for a seat that has flagged itself as tapped. A draw stays
 * open in `_untakenDraw` until a tap on the pile, a cancel or the next turn closes it.
 */
#include "gofish/seats/local_player_controller.h"

namespace zelmora::gofish {

void LocalPlayerController::Init(DeckCardsView& pile, CardRequested& cardRequested) {
  _pile = &pile;
  _cardRequested = &cardRequested;
  pile.CardChosen.Subscribe(this, &LocalPlayerController::DrawFromBoard);
}

Task<RequestCardCmd> LocalPlayerController::RequestCard(std::vector<OtherPlayerController*> targets,
                                                        CancellationToken cancel) {
  // A cancel at either wait skips the lines that would clear the prompts, so they are cleared
  // here.
  const Subscription abandoned = cancel.OnCancel([this, targets] {
    SetChoiceAwaits(Awaited::Nothing);
    for (OtherPlayerController* seat : targets) seat->SetSelectableAnimation(false);
  });
  SetChoiceAwaits(Awaited::Card);
  co_await WaitUntil([this] { return _cardRequested->HasPickedTheCardRank(); }, cancel);
  SetChoiceAwaits(Awaited::Seat);
  const GoFishPlayer* target = (co_await ChooseTarget(targets, cancel))->Player();
  SetChoiceAwaits(Awaited::Nothing);

  // Read after the seat is chosen, so a card picked in place of the first one is the one that
  // counts.
  const int rank = _cardRequested->Rank.value();
  Deck().LowerPickedCard(400ms);
  OnCardRequest(rank, target->User.name);
  co_return RequestCardCmd{.TargetIndex = target->Index(), .RequestedCardRank = rank, .SenderIndex = Player()->Index()};
}

Task<OtherPlayerController*> LocalPlayerController::ChooseTarget(std::vector<OtherPlayerController*> targets,
                                                                 CancellationToken cancel) {
  for (OtherPlayerController* seat : targets) seat->SetSelectableAnimation(true);
  // The search below relies on this wait ending only when a seat has its flag set. With no targets
  // the condition stays false, and only a cancel ends the wait.
  co_await WaitUntil([targets] { return std::ranges::any_of(targets, &OtherPlayerController::HasRequestedForCard); },
                     cancel);
  OtherPlayerController* chosen = *std::ranges::find_if(targets, &OtherPlayerController::HasRequestedForCard);
  for (OtherPlayerController* seat : targets) {
    seat == chosen ? seat->SetSelectedAnimation(true) : seat->SetSelectableAnimation(false);
  }
  co_return chosen;
}

void LocalPlayerController::SetDrawnCardFromBoardData(GoFishCardData card) {
  // An earlier draw must be settled first, as there is room for one only.
  TakeUntakenDraw();
  _untakenDraw = Deck().Expect({card});
  // The card gets into the hand some other way: through a sync, or because the next move needs it.
  _untakenDrawCancelled = _untakenDraw->Token().OnCancel([this] {
    _pile->DiscardACard();
    CloseDraw();
  });
  _pile->SetCardsInteractable(true);
}

void LocalPlayerController::TakeUntakenDraw() {
  if (!_untakenDraw) return;
  if (!_pile->TransferACardToLocalPlayer()) Deck().CompletePendingArrivals();
}

Task<> LocalPlayerController::DrawFromBoard(BoardCardView* card) {
  if (!_untakenDraw) co_return;
  const Task<> reveal = card->RevealForLocalPlayer(_untakenDraw->Token());
  // The reveal needs the token, so it is called before the draw is closed. Closing comes before
  // the wait, so a second tap finds no draw and returns, and a late cancel no longer discards a
  // card from the pile.
  const std::shared_ptr<Arrival> draw = CloseDraw();
  co_await reveal;
  for (const GoFishCardData drawn : draw->Land()) Deck().AddDrawnCard(drawn);
}

std::shared_ptr<Arrival> LocalPlayerController::CloseDraw() {
  _pile->SetCardsInteractable(false);
  _untakenDrawCancelled.Reset();
  return std::exchange(_untakenDraw, nullptr);
}

}  // namespace zelmora::gofish
