// The commands that open a match, check it and end it.

#include "core/util/extensions.h"
#include "hokm/match/controller/game_manager.h"

namespace zelmora::hokm {
namespace {

// These are absolute balances after the match, as the server reports them, while GainsOf turns the
// same result into differences for the view.
table::MatchSettlement SettlementOf(const records::EndMatchUserResult& result) {
  return {.CoinsAfter = result.CoinsAfter,
          .ChipsAfter = result.ChipsAfter,
          .TotalWins = result.TotalWins,
          .TotalLoses = result.TotalLoses,
          .LevelsAndPrizes = result.UserNewLvlsAndPrizes};
}

// Leaves the win and friendly flags unset. OnEndGame assigns this over the whole outcome, so it
// must fill in those two flags afterwards.
MatchOutcome GainsOf(const records::EndMatchUserResult& result) {
  return {.CoinAmount = table::GainBetween(result.CoinsBefor, result.CoinsAfter),
          .TrophyAmount = table::GainBetween(result.TrophyBefor, result.TrophyAfter),
          .XpAmount = table::GainBetween(result.XpBefor, result.XpAfter),
          .ChipAmount = table::GainBetween(result.ChipsBefore, result.ChipsAfter),
          .TrophyData = result.EndGameTrophyData};
}

}  // namespace

void GameManager::OnInit(const InitCmd& cmd) {
  // A repeated opening has reset the model.
  if (_seating) return RequestSync(false);
  // No seating comes back when the command does not name the local user. The stay is then refused
  // before a fee is committed or a presenter exists.
  _seating = AssignSeats(cmd, _localUserId, _matchParticipants);
  if (!_seating) return OnRefused();

  // A resumed room and a tutorial skip the fee. A repeated opening returned above, so one table
  // cannot commit it twice.
  if (_kind == TableKind::NewRoom) _booking->CommitEntryFee();
  _presenter = MakeOwned<PlayPresenter>(
      *_logic, *_view, *_timings, *_seating,
      _kind == TableKind::Tutorial ? HandOpening::CardsFirst : HandOpening::CrownFirst, _watch.get());
  _logic->HokmCommandBus.OnCommandCompiled.Subscribe(_presenter.get(), &PlayPresenter::Show);
  if (!IsSinglePlayerRoom()) _chat = MakeOwned<ChatRelay>(_logic->HokmCommandBus, LocalAddress(), *_analytics);
  // Must be set before the delay starts, since SeatPlayers does nothing without it.
  _awaitingSeats = cmd;
  SeatPlayersAfter(_kind == TableKind::ResumedRoom ? 0ms : _timings->Ms(&Timing::InitCommandBeforeUiSetupDelayMs));
  if (_syncAfterInit) RequestSync(false);
}

Task<> GameManager::SeatPlayersAfter(Duration delay) {
  co_await Delay(delay, InitToken());
  SeatPlayers();
}

// A command that needs the seats does not wait for the delay to end.
void GameManager::SeatPlayers() {
  // Taking the command out makes this run once: whichever comes first of the delay, a command that
  // needs the seats or the end of the match seats the players, and later calls return.
  const auto init = std::exchange(_awaitingSeats, std::nullopt);
  if (!init) return;

  _view->Initialize(LocalAddress());
  // Position 0 is the local player, because a seating starts with that seat.
  for (int position = 0; const SeatAssignment& seat : *_seating) {
    _view->SetupPlayer(position++, seat.Participant, seat.Address, seat.IsFriend);
  }
  if (_kind != TableKind::NewRoom) return;
  _view->StartChoosingTrumpCallerAnimation();
  _recovery->Save(_matchParticipants, *init);
}

void GameManager::OnRoundResult(const RoundResultCmd& cmd) {
  // A hash is compared only while the presenter is in step. The test of _gameStateHash comes
  // before its call, as calling an empty std::function throws.
  if (_presenter && _presenter->IsSynchronised() && _gameStateHash && _gameStateHash() != cmd.GameStateHash)
    RequestSync(false);
}

void GameManager::OnKick(const KickCmd& cmd) {
  // The command may name another seat, and then this player's stay goes on.
  if (cmd.KickedAddress != LocalAddress()) return;
  Dismiss();
  _view->PlayerKicked();
}

void GameManager::OnServerMessage(const ServerMessageCmd& cmd) {
  Dismiss();
  _view->ServerMessage(cmd.MessageType);
}

// No sync repeats the result, so it counts whether or not the table is in step.
void GameManager::OnEndGame(const EndGameCmd& cmd) {
  // The match may end while the intro delay still runs, and the scoreboard needs seated players.
  SeatPlayers();
  FinishPlay();
  _view->InitScoreboard();

  // Without an entry for the local user nothing is settled and the gains stay as they were, but
  // the win is still decided by team below.
  if (const auto* result =
          core::Extensions::FindBy(cmd.EndUsersResult, _localUserId, &records::EndMatchUserResult::UserId)) {
    _booking->Settle(SettlementOf(*result));
    _outcome = GainsOf(*result);
  }
  _outcome.IsWin = cmd.WinnerTeamIndex == LocalAddress().TeamIndex;
  _outcome.IsFriendlyMatch = _match.IsFriendlyMatch;
  _view->GameEnded(_outcome);
  _booking->AnnounceResult(_outcome.IsWin);

  if (_match.IsFriendlyMatch) return;
  _outcome.IsWin ? table::MatchBooking::ExtendWinStreak() : table::MatchBooking::BreakWinStreak();
}

}  // namespace zelmora::hokm
