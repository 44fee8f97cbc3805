/*
 * Handles taps on an opponent's seat and the motions that mark it as a possible or chosen target.
 * A tap only sets a flag, which the local seat polls while it waits for a target. Scaling and
 * stepping go through the base class, while the endless wiggle is kept here and has to be stopped
 * by hand.
 */
#include "gofish/seats/other_player_controller.h"

#include "platform/random/random.h"
#include "table/card/player_card_info_dialog_in_game.h"
#include "table/dialogs/toast_dialog_player_left.h"

namespace zelmora::gofish {

void OtherPlayerController::Init(ui::IDialogManager& dialogs, ui::ITouchBlock& touchBlock,
                                 CardRequested& cardRequested) {
  _dialogs = &dialogs;
  _touchBlock = &touchBlock;
  _cardRequested = &cardRequested;
  _playerControllerButton->OnButtonClicked.Subscribe(this, &OtherPlayerController::OnTapped);
}

void OtherPlayerController::OnTurnChanged(int playerTurnIndex, TweenTime elapsed) {
  // A flag left from an earlier turn would end the next choice of a target at once.
  _hasRequestedForCard = false;
  PlayerController::OnTurnChanged(playerTurnIndex, elapsed);
}

void OtherPlayerController::OnTapped() {
  if (!Player()) return;
  if (!Turn().IsLocalPlayerTurn) return ShowPlayerCard();
  // In the local turn a tap without a picked rank does nothing; it does not open the player's card
  // either.
  if (_cardRequested->HasPickedTheCardRank()) _hasRequestedForCard = true;
}

void OtherPlayerController::ShowPlayerCard() {
  const GoFishUser& user = Player()->User;
  if (user.IsBot()) return;
  table::ShowPlayerCardInGame(*_dialogs, _touchBlock, user.UserId(), user, user.StartTrophy);
}

void OtherPlayerController::SetSelectableAnimation(bool selectable) {
  constexpr double SelectableScale = 1.1;
  ScaleSeatTo(selectable ? SelectableScale : 1, 150ms);
  _playerInfo->SetActive(selectable);
  // The wiggle loops forever, so the old one is ended before another can replace its handle.
  StopWiggling();
  if (!selectable) return;

  Random& random = Random::Shared();
  const TweenTime duration(random.Range(0.75, 1.0));
  const double strength = random.Range(1.5, 2.5);
  _wiggle = Animate(this)
                .ShakePosition(strength, duration, {.Vibrato = 3, .Harmonic = true})
                .SetDelay(TweenTime(random.Range(0.7, 1.0)))
                .SetLoops(Forever);
}

void OtherPlayerController::SetSelectedAnimation(bool selected) {
  StopWiggling();
  // Both steps replace the step home that stopping the wiggle may just have started.
  selected ? StepForward() : StepBack();
}

void OtherPlayerController::StopWiggling() {
  // A seat that does not wiggle keeps its place, so one that has stepped forward is not sent home
  // from here.
  if (!_wiggle.IsActive()) return;
  _wiggle.Kill();
  StepBack();
}

void OtherPlayerController::OnPlayerDC() {
  _playerInfo->SetHasLeft(true);
  const table::ToastShowData_PlayerLeft toast(table::PlayerLeftKey, this);
  _dialogs->ShowDialog(
      {.Type = ui::DialogType::Toast_PlayerLeft, .DialogShow = ui::DialogShow::STACK_ON_TOP, .BeforeShowData = toast});
}

}  // namespace zelmora::gofish
