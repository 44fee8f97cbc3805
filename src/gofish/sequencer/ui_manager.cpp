/*
 * Turns each command into what the table shows, with the mirror as the source for players, scores
 * and the pile. `Follow` has to come first, as a start or a sync reads the mirror to fill the
 * seats; until then the commands that look up a seat find none and do nothing. Each turn renews
 * the token of the local choice, so a new turn, a server's ask or a last dialog ends a choice
 * still waiting. Card flights run as tasks that nobody awaits, tied to the receiving hand's
 * arrival.
 */
#include "gofish/sequencer/ui_manager.h"

#include <algorithm>

#include "table/booking/match_booking.h"
#include "table/dialogs/end_game_dialog.h"

namespace zelmora::gofish {
namespace {

// The server sends the milliseconds that are left. Of a 15 s turn with 6000 left, 9 s have passed;
// more time left than the turn lasts gives 0, and a negative rest counts as none left. Without a
// timer the turn counts as just begun.
TweenTime ElapsedTurnTime(const SyncCmd& sync, TweenTime turnDuration) {
  if (!sync.PlayerTimeoutTimer) return 0s;
  const std::chrono::duration<double, std::milli> timeLeft(std::max(sync.PlayerTimeoutTimer->Interval, 0.0));
  return std::max<TweenTime>(turnDuration - timeLeft, 0s);
}

}  // namespace

void UIManager::Init(IGameRoomFunctionalities& game, DeckCardsView& pile, TurnState& turn, CardRequested& cardRequested,
                     PresentationTokens& tokens, ui::IDialogManager& dialogs) {
  _game = &game;
  _pile = &pile;
  _turn = &turn;
  _cardRequested = &cardRequested;
  _tokens = &tokens;
  _dialogs = &dialogs;
}

void UIManager::Follow(const ClientLogic& mirror) {
  _mirror = &mirror;
  const auto opponents = std::ssize(mirror.Players()) - 1;
  // With three players there are two opponents, so the controllers from the third on are hidden.
  // `SetUpTable` gives them no player, and `OtherSeats` therefore skips them.
  for (OtherPlayerController* spare : _otherPlayerControllers.mid(opponents)) spare->SetActive(false);
}

std::vector<OtherPlayerController*> UIManager::OtherSeats() const {
  std::vector<OtherPlayerController*> seats;
  std::ranges::copy_if(_otherPlayerControllers, std::back_inserter(seats), &PlayerController::Player);
  return seats;
}

std::vector<PlayerController*> UIManager::Seats() const {
  // Empty before the first start or sync, which is how callers learn that there is no table yet.
  if (!_localPlayerController->Player()) return {};
  std::vector<PlayerController*> seats{_localPlayerController};
  std::ranges::copy(OtherSeats(), std::back_inserter(seats));
  return seats;
}

PlayerController* UIManager::SeatOf(int playerIndex) const {
  for (PlayerController* seat : Seats()) {
    if (seat->Player()->Index() == playerIndex) return seat;
  }
  return nullptr;
}

/// Ends whatever is being shown, and lays the table out as the mirror has it.
void UIManager::SetUpTable(bool withAnimation) {
  // Comes first, so that no waiting choice or flight goes on with the hands that are about to be
  // replaced.
  _tokens->CancelAll();
  const std::vector<GoFishPlayer>& players = _mirror->Players();
  // A position in the list and not a player's index, as the seating below counts on from it. The
  // mirror has to contain the local player.
  const auto local = std::ranges::find(players, _mirror->LocalPlayerIndex(), &GoFishPlayer::Index) - players.begin();
  _localPlayerController->Seat(players[local], withAnimation);
  for (qsizetype place = 1; place < std::ssize(players) && place <= _otherPlayerControllers.size(); ++place) {
    // The seats follow the order of play from the local player on: with four players and the local
    // one at position 2, they take positions 3, 0 and 1.
    _otherPlayerControllers[place - 1]->Seat(players[(local + place) % players.size()], withAnimation);
  }
  withAnimation ? _pile->Init() : _pile->OnSync(_mirror->DeckCount());
}

void UIManager::OnStartGame(const StartGameCmd& /*cmd*/) {
  SetUpTable(true);
}

void UIManager::OnSync(const SyncCmd& cmd) {
  SetUpTable(false);
  for (PlayerController* seat : Seats()) seat->UpdateUiScore(_mirror->ScoreOf(seat->Player()->Index()));
  // Not awaited, since in the local turn it lasts until the player has chosen, and the game must
  // hear of the sync now.
  ChangeTurn(cmd.PlayerTurnIndex, ElapsedTurnTime(cmd, _turn->PlayerTurnDurationTime));
  _game->OnSync();
}

Task<> UIManager::ChangeTurn(int playerIndex, TweenTime elapsed) {
  if (Seats().empty()) co_return;
  // Renewing the token cancels the choice of the turn before, so two never wait at once.
  const CancellationToken choice = _tokens->RenewWaitForRequestCardToken();
  // A rank left over would pass the first wait of the new choice at once, and an old request could
  // make the server's next ask look like the player's own.
  _cardRequested->Rank.reset();
  _sentRequest.reset();
  _turn->PLayerTurnIndex = playerIndex;
  _turn->IsLocalPlayerTurn = IsLocal(playerIndex);
  _localPlayerController->TakeUntakenDraw();
  // This clears the tapped flags of the opponents, so it has to come before the choice below
  // starts to poll them.
  for (PlayerController* seat : Seats()) seat->OnTurnChanged(playerIndex, elapsed);

  if (_turn->IsLocalPlayerTurn) {
    const RequestCardCmd request = co_await _localPlayerController->RequestCard(OtherSeats(), choice);
    // Stored before sending, so that `OnRequestCard` can recognise the request when the server
    // reports it.
    _sentRequest = request;
    _game->SendCommandToServer(request);
    // Stops the timer but keeps the highlight.
    _localPlayerController->ResetPlayerInfo(false);
  }
  // An opponent's turn comes straight here without a wait, so the local hand is locked at once.
  EndLocalChoice();
}

void UIManager::EndLocalChoice() {
  // `IsLocalPlayerTurn` stays as it is, so after a local ask a tap on an opponent still opens no
  // player card until the next turn.
  _turn->PLayerTurnIndex = NoSeat;
  _localPlayerController->Deck().SetCardsInteractable(false);
}

/// The server asks for the local player whose time has run out: the choice ends as if the player had made this ask.
void UIManager::TakeChoiceFromLocalPlayer(const RequestCardCmd& cmd, const QString& targetName) {
  // Cancels the waiting choice, whose handler takes the prompts off the seats.
  _tokens->RenewWaitForRequestCardToken();
  _cardRequested->Rank.reset();
  // A repeat of this command then counts as already shown.
  _sentRequest = cmd;
  _localPlayerController->Deck().LowerPickedCard(0s);
  _localPlayerController->OnCardRequest(cmd.RequestedCardRank, targetName);
  _localPlayerController->ResetPlayerInfo(false);
  EndLocalChoice();
}

void UIManager::OnRequestCard(const RequestCardCmd& cmd) {
  PlayerController* asker = SeatOf(cmd.SenderIndex);
  const PlayerController* target = SeatOf(cmd.TargetIndex);
  if (!asker || !target) return;
  if (asker->IsLocalPlayer()) {
    // The local seat showed its own request as it made it.
    const bool ownRequest = _sentRequest && _sentRequest->TargetIndex == cmd.TargetIndex &&
                            _sentRequest->RequestedCardRank == cmd.RequestedCardRank;
    if (!ownRequest) TakeChoiceFromLocalPlayer(cmd, target->Player()->User.name);
    return;
  }
  asker->OnCardRequest(cmd.RequestedCardRank, target->Player()->User.name);
  // The timers stop, but the asker's highlight stays while the answer is awaited.
  for (OtherPlayerController* seat : OtherSeats()) seat->ResetPlayerInfo(false);
}

void UIManager::OnRespondToCardRequest(const RespondToCardRequestCmd& cmd) {
  PlayerController* asker = SeatOf(cmd.RequesterIndex);
  PlayerController* target = SeatOf(cmd.TargetIndex);
  if (!asker || !target) return;
  if (auto* opponent = qobject_cast<OtherPlayerController*>(target)) {
    // The first call ends a wiggle and resets the scale. The second sends home a seat that was
    // chosen and stepped forward without wiggling.
    opponent->SetSelectableAnimation(false);
    opponent->SetSelectedAnimation(false);
  }
  if (!cmd.IsGoFish) {
    ShowHandOver(target, asker, cmd.GivenCards);
  } else if (_pile->DoesHaveAnyCard()) {
    target->OnNotHavingRequestedCard();
  }
}

// The cards are taken by value because the task can outlast the command. The asker's hand expects
// them before they leave, and its token lets a rebuilt table cut the flight short. Landing comes
// before the views are handed over.
Task<> UIManager::ShowHandOver(PlayerController* giver, PlayerController* asker, CardList cards) {
  const auto arrival = asker->Deck().Expect(cards);
  CardViews given = co_await giver->DrawCardsFromHandToTransfer(cards, *asker, arrival->Token());
  arrival->Land();
  co_await asker->Deck().OnRequestedCardsForMeTransfered(std::move(given));
}

void UIManager::OnDrawCard(const DrawCardCmd& cmd) {
  PlayerController* seat = SeatOf(cmd.PlayerIndex);
  if (!seat) return;
  // Set before either way of drawing starts, as the seat reads it once the card is in the hand.
  _turn->HasDrawnRequestedCard = cmd.IsRequestedCardDrawn;
  // The local player only gets the pile opened here and takes the card by a tap, while an
  // opponent's card flies at once.
  if (seat->IsLocalPlayer()) return _localPlayerController->SetDrawnCardFromBoardData(cmd.Card);
  ShowAnonymousDraw(seat, cmd.Card);
}

Task<> UIManager::ShowAnonymousDraw(PlayerController* seat, GoFishCardData card) {
  const auto arrival = seat->Deck().Expect({card});
  co_await _pile->TransferACardAnonymousToPlayer(arrival->Token());
  arrival->Land();
  co_await seat->Deck().AddAnonymousCardToDeck(card);
}

void UIManager::OnCollectSet(const CompleteSetCollectedCmd& cmd) {
  // Not awaited: the seat itself shows the score after its animation.
  if (PlayerController* seat = SeatOf(cmd.PlayerIndex)) seat->CollectCards(cmd.CompletedRank, cmd.Score);
}

void UIManager::OnUserDisconnect(const UserDisconnectCmd& cmd) {
  for (OtherPlayerController* seat : OtherSeats()) {
    if (seat->Player()->GetUserId() == cmd.DcUserId) return seat->OnPlayerDC();
  }
}

void UIManager::OnLeaveRespond(const LeaveRespondCmd& cmd) {
  // Another player's leaving changes nothing here.
  if (IsLocal(cmd.LeavedUserIndex)) _game->Leave();
}

void UIManager::OnEndGame(const EndGameCmd& cmd) {
  using table::GainBetween;
  // The command must carry a result, as `value()` throws without one.
  const UserEndGameResult& result = cmd.EndGameResult.value();
  _game->AfterEndGame(result);
  ShowLastDialog(ui::DialogType::EndGame,
                 table::EndGameShowData{.IsWin = result.IsWin,
                                        .CoinAmount = GainBetween(result.CoinsBefore, result.CoinsAfter),
                                        .TrophyAmount = GainBetween(result.TrophyBefore, result.TrophyAfter),
                                        .XpAmount = GainBetween(result.XpBefore, result.XpAfter),
                                        .ChipAmount = GainBetween(result.ChipsBefore, result.ChipsAfter),
                                        .OnClose = [this, result] { _game->AfterEndGamePanelClosed(result); },
                                        .IsGoFish = true});
}

void UIManager::ShowKick(int playerIndex) {
  // The kick of another player is ignored.
  if (!IsLocal(playerIndex)) return;
  ShowLastDialog(ui::DialogType::Kick, table::KickDialogShowData{[this] { _game->AfterKickDialog(); }});
  _game->Kick();
}

void UIManager::PlayerNotConnected() {
  ShowLastDialog(ui::DialogType::PlayerNotConnected,
                 table::PlayerNotConnectedData{[this] { _game->AfterKickDialog(); }});
}

/// No turn follows such a dialog, so no timer goes on ticking behind it.
void UIManager::ShowLastDialog(ui::DialogType type, ui::IBeforeShowData data) {
  // Ends a choice still waiting, so no request is sent from behind the dialog. Unlike `CancelAll`
  // in `SetUpTable`, it renews only the token of the choice.
  _tokens->RenewWaitForRequestCardToken();
  for (PlayerController* seat : Seats()) seat->ResetPlayerInfo(true);
  _dialogs->ShowDialog({.Type = type, .BeforeShowData = std::move(data)});
}

}  // namespace zelmora::gofish
