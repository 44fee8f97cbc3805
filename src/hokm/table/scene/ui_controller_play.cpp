/*
 * Plays out the tricks, closes a hand and rebuilds the table from the server's state. A turn or a
 * played card goes to the seat of its address and from there to the board, while scores and trick
 * counts are kept by team index. The end of a hand may wait while cards are revealed, and Sync
 * cancels that wait before it clears the table. Sync then fills the table through the same methods
 * that live play uses.
 */
#include <algorithm>

#include "core/util/extensions.h"
#include "hokm/table/dialogs/hand_result_dialog.h"
#include "hokm/table/scene/ui_controller.h"
#include "platform/async/wait.h"

// The tricks, the end of a hand, and the table rebuilt from the server's.
namespace zelmora::hokm {

void UIController::SetTurn(PlayerAddress address, std::chrono::milliseconds timeout, const CardList& playableCards,
                           std::chrono::milliseconds elapsed) {
  // Every seat is reset and the local deck disabled first, so the highlight and the playable cards
  // of the previous turn are gone before the next seat gets its own.
  ResetPlayerInfos();
  LocalSeat().DisableDeck();
  PlayerController* seat = GetPlayerController(address);
  if (seat && !_dialogs->HasSaidFarewell()) seat->SetTurn(ShownTimeout(timeout), elapsed, playableCards);
}

void UIController::PlayCard(PlayerAddress address, HokmCardData card) {
  _trumpPhase->HideTrumpDialogs();
  PlayerController* seat = GetPlayerController(address);
  // The card must already lie in the seat's deck, as its view is pulled from there; without a seat
  // or a view nothing is played.
  CardController* view = seat ? seat->Deck()->PullCard(card) : nullptr;
  if (!view) return;
  _board->AddCardToBoard(view);
  seat->CardPlayed(view, card.IsTrump(_trumpPhase->CurrentTrump()) ? PlayCardType::Cut : PlayCardType::Normal);
}

void UIController::RoundFinished(PlayerAddress winner, int trickCount) {
  PlayerController* seat = GetPlayerController(winner);
  if (seat) seat->OnWinThisRound();
  ResetPlayerInfos();
  if (seat) _board->RoundFinished(*seat);
  UpdateTricks(winner.TeamIndex, trickCount);
}

// Any index other than the local team's counts as the opponents'.
void UIController::UpdateTricks(int teamIndex, int trickCount) {
  (teamIndex == _localPlayerAddress.TeamIndex ? _ourTricks : _theirTricks)->UpdateTricks(trickCount);
}

void UIController::InitScoreboard() {
  _ourTricks->ResetTricks();
  _theirTricks->ResetTricks();
  _scoreboard->Initialize(_localPlayerAddress.TeamIndex);
}

// An index out of range changes no score, but the board is still redrawn from the stored ones.
void UIController::SetScore(int teamIndex, int score) {
  if (core::Extensions::HasIndex(_handScores, teamIndex)) _handScores.at(static_cast<std::size_t>(teamIndex)) = score;
  _scoreboard->SetScores(_handScores);
}

Task<> UIController::OnHandFinished(int winnerTeamIndex, int newScore, bool matchDecided) {
  InitScoreboard();
  _unshownScore.emplace(winnerTeamIndex, newScore);
  const bool isRanked = _match.SelectedRoomDto.room_category == records::RoomCategory::Ranked;
  if (isRanked && LocalSeat().Deck()->CurrentCardsCount() > 0) {
    // The two tokens end the wait differently. Cancelling the reveal just cuts the delay short,
    // and the hand is still scored and cleared. When the whole operation has been replaced, as by
    // Sync, the check after the delay throws, so the steps below cannot wipe the rebuilt table.
    const CancellationToken replaced = InitToken();
    const CancellationToken cutShort = _reveal.Renew(replaced);
    for (PlayerController* seat : *_playerControllers) seat->Deck()->RevealCards();
    co_await SuppressCancellation(Delay(Ms(&Timing::EndOfHandRevealCardsDurationMs), cutShort));
    replaced.ThrowIfCancellationRequested();
  }
  _unshownScore.reset();
  SetScore(winnerTeamIndex, newScore);
  ResetView();
  if (!matchDecided) _board->InitCardDealer();
}

void UIController::ForceInitialDealOnRevealCards() {
  _reveal.Cancel();
}

void UIController::HandScored(int winnerTeamIndex, WinStatus status, bool isLastHand) {
  // Once a sync has made the number unknown it stays unknown, rather than counting on from a wrong
  // start. The last hand is counted too, though it opens no result dialog.
  if (_handsScored) ++*_handsScored;
  if (isLastHand) return;
  _scoreboard->Trump().Hide();
  // Turns the team into an index for both scores: for local team 1 ours is 1 and theirs is 1 - 1 =
  // 0.
  const auto ours = static_cast<std::size_t>(_localPlayerAddress.TeamIndex == 0 ? 0 : 1);
  _dialogs->Show({.Type = ui::DialogType::HandResult,
                  .BeforeShowData = HandResultDialog::HandResultBeforeShowData{
                      .IsWin = winnerTeamIndex == _localPlayerAddress.TeamIndex,
                      .WinStatus = status,
                      .HandNumber = _handsScored,
                      .OurScore = _handScores.at(ours),
                      .TheirScore = _handScores.at(1 - ours)}});
}

void UIController::ResetPlayerInfos() {
  for (PlayerController* seat : *_playerControllers) seat->ResetInfo();
}

void UIController::ResetView() {
  for (PlayerController* seat : *_playerControllers) seat->Clear();
  _board->Clean();
  ResetPlayerInfos();
}

// Nothing here suspends: the commands that follow the sync must find the table whole.
Task<> UIController::Sync(SyncCmd command) {
  const SyncData& server = command.Sync;
  // Stops a hand's end that is still waiting, before its table is cleared away.
  CancelPreviousInitOperation();
  _trumpPhase->Abandon();
  ClearDialogs();
  ResetView();

  for (const auto& [card, player] : server.PlayedCard) {
    // PlayCard takes the card out of the seat's deck, so each played card is first dealt to its
    // player.
    AddCardsToPlayers({{player.Address, {card}}});
    PlayCard(player.Address, card);
  }
  _trumpPhase->SetTrumpCallerCrown(server.TrumpCaller, true);
  if (server.GameState == EGameState::CardPlay) {
    co_await _trumpPhase->SetTrumpIcon(server.CurrentTrump);
  } else {
    _scoreboard->Trump().Hide();
  }
  for (const Team& team : server.Teams) {
    for (const HokmPlayer& member : team.Members) AddCardsToPlayers({{member.Address, member.Deck}});
    SetScore(team.Index, team.Score);
    UpdateTricks(team.Index, team.Tricks);
  }
  // A score tells the points, not the hands, since a Cot is worth more than one.
  if (std::ranges::any_of(_handScores, [](int score) { return score != 0; })) _handsScored.reset();
}

}  // namespace zelmora::hokm
