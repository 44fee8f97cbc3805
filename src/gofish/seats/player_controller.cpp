/*
 * Presents one player of the mirror: `Seat` ties the seat to a player, and later calls move the
 * portrait, start the timer, fill the bubble and pass card work to the hand. `OnTurnChanged` reads
 * the player without a check, so the seat has to be filled first. Scale and step each have a tween
 * of their own, so they can run side by side.
 */
#include "gofish/seats/player_controller.h"

#include "gofish/seats/go_fish_messages_container.h"

namespace zelmora::gofish {
namespace {

constexpr auto ForwardTime = 250ms;
constexpr auto BackTime = 150ms;
constexpr double OnTurnScale = 1.15;
constexpr auto PauseBeforeGiving = 500ms;

}  // namespace

void PlayerController::Init(TurnState& turn) {
  _turn = &turn;
  _playerCardsDeck->CardDrawn.Subscribe(this, &PlayerController::CheckForRequestedCardOnDrawn);
}

// The animated way hands the cards and their owner to the hand together; the other sets the owner
// and then lays the cards out as they are. Either way an old bubble goes.
void PlayerController::Seat(const GoFishPlayer& player, bool withAnimation) {
  _player = &player;
  const Holder holder = IsLocalPlayer() ? Holder::Local : Holder::Other;
  if (withAnimation) {
    _playerCardsDeck->Init(player.Hand, player.Index(), holder);
  } else {
    _playerCardsDeck->SetOwner(player.Index(), holder);
    _playerCardsDeck->OnSync(player.Hand);
  }
  _playerControllerMessage->Hide();
  // A seat keeps the mark of the player who left it until somebody else sits there.
  if (player.GetUserId() != _seatedUserId) _playerInfo->SetHasLeft(false);
  // Kept so that the next call can tell a sync with the same player, which leaves the mark alone,
  // from a new player.
  _seatedUserId = player.GetUserId();
  _playerInfo->Init(player.User);
}

void PlayerController::OnTurnChanged(int playerTurnIndex, TweenTime elapsed) {
  const bool isMyTurn = playerTurnIndex == _player->Index();
  _playerCardsDeck->OnTurnChanged(isMyTurn);
  // Every seat hears of each turn, and this is how the seat whose turn has passed loses its timer,
  // its highlight and its step.
  if (!isMyTurn) return ResetPlayerInfo(true);

  _playerInfo->SetActive(true);
  _playerInfo->RunTimer(_turn->PlayerTurnDurationTime, IsLocalPlayer(), elapsed);
  _playerInfo->PlayParticle();
  ScaleSeatTo(OnTurnScale, ForwardTime);
  StepForward();
  _playerInfo->PlayTurnAnimation();
}

void PlayerController::ResetPlayerInfo(bool changeActivation) {
  if (changeActivation) _playerInfo->SetActive(false);
  _playerInfo->StopTimer();
  _playerInfo->StopParticle();
  _playerInfo->ResetTurnAnimation();
  ScaleSeatTo(1, BackTime);
  StepBack();
}

void PlayerController::ScaleSeatTo(double scale, TweenTime duration) {
  // Two running scalings would both write the seat's scale, so the old one goes first.
  _scaling.Kill();
  _scaling = Animate(this).ScaleTo(scale, duration);
}

void PlayerController::StepForward() {
  _step.Kill();
  _step = Animate(this).OffsetTo(ScaleUpDirection(), ForwardTime);
}

void PlayerController::StepBack() {
  _step.Kill();
  _step = Animate(this).OffsetTo({}, BackTime);
}

void PlayerController::OnCardRequest(int rank, const QString& targetPlayerName) {
  _playerControllerMessage->ShowChat(GoFishMessagesContainer::RequestCard(rank, targetPlayerName));
}

void PlayerController::OnNotHavingRequestedCard() {
  _playerControllerMessage->ShowChat(GoFishMessagesContainer::GoFish());
}

void PlayerController::CheckForRequestedCardOnDrawn() {
  // The flag is set when the server reports the draw and read only now, when the card has reached
  // the hand.
  if (_turn->HasDrawnRequestedCard) _playerControllerMessage->ShowChat(GoFishMessagesContainer::DrawnRequestedCard());
}

Task<CardViews> PlayerController::DrawCardsFromHandToTransfer(const CardList& givenCards, PlayerController& target,
                                                              CancellationToken cancel) {
  // This is no coroutine, so the bubble appears at the call, while the returned task still has the
  // cards to move.
  _playerControllerMessage->ShowChat(GoFishMessagesContainer::HasCard(static_cast<int>(givenCards.size())));
  return _playerCardsDeck->DrawCardsToTransfer(givenCards, &target.Deck(), PauseBeforeGiving, std::move(cancel));
}

Task<> PlayerController::CollectCards(int rank, int score) {
  // The new score appears only after the set has been collected.
  co_await _playerCardsDeck->CollectCards(rank, _scoreText);
  UpdateUiScore(score);
}

void PlayerController::UpdateUiScore(int score) {
  // Ends a running shake at its final scale, so that two quick changes of score do not start the
  // second from a distorted size.
  Animate(_scoreText).Complete();
  Animate(_scoreText).ShakeScale(0.3, 250ms, {.Vibrato = 20});
  _scoreText->SetText(score);
}

}  // namespace zelmora::gofish
