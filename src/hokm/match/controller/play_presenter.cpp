#include "hokm/match/controller/play_presenter.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/time/time_handler.h"
#include "hokm/match/controller/table_signals.h"
#include "platform/async/wait.h"

namespace zelmora::hokm {
namespace {

using std::chrono::milliseconds;

/// How much of a turn is taken to be over when a sync does not say.
constexpr milliseconds ElapsedWithoutDueDate = 5s;

}  // namespace

PlayPresenter::PlayPresenter(Logic& logic, ITableView& view, const HokmAnimationTimingProvider& timings,
                             Seating seating, HandOpening opening, SinglePlayerWatch* watch)
    : _logic(logic), _view(view), _timings(timings), _seating(std::move(seating)), _opening(opening), _watch(watch) {
  _logic.HokmCommandBus.OnCommandPreCompile.Subscribe(this, &PlayPresenter::BeforeModel);
  core::SignalManager::Get<OnCardPlayedSignal>().AddListener(this, &PlayPresenter::PlayCard);
  core::SignalManager::Get<OnTrumpSelectedSignal>().AddListener(this, &PlayPresenter::SelectTrump);
}

void PlayPresenter::Show(const HokmCommand& command) {
  if (!_gameUnSync || std::holds_alternative<SyncCmd>(command)) OnCommand(command);
}

// The last hand is the one that wins the match from one point short, whatever it is worth: after a Cot from two
// points short the hand's result is still shown before the end of the match.
void PlayPresenter::BeforeModel(const HokmCommand& command) {
  const auto* hand = std::get_if<HandResultCmd>(&command);
  if (!hand) return;
  const auto team = std::ranges::find(_logic.Teams, hand->WinnerTeamIndex, &Team::Index);
  _isLastHand = team != _logic.Teams.end() && team->Score + 1 == _logic.CurrentConfig().HandPerMatch;
}

void PlayPresenter::MarkUnsynchronised() {
  _gameUnSync = true;
  _showing.Cancel();
}

void PlayPresenter::OnTrumpSelect(const TrumpSelectCmd& cmd) {
  core::Audio::Play(core::AudioLibrarySounds::ChooseHokm);
  _view.ShowSelectedTrump(cmd.Trump);
}

void PlayPresenter::OnPlayCard(const PlayCardCmd& cmd) {
  // A faster device may lead while this one still deals, and the card would stay in the hand that gets it later.
  if (!_secondDeal.empty()) _view.AddCardsToPlayers(std::exchange(_secondDeal, {}));
  _view.PlayCard(cmd.Sender, cmd.HokmCardData);
  if (_logic.Board.PlayedCards.size() < SeatCount) OnPlayerTurnToPlay();
}

void PlayPresenter::OnRoundResult(const RoundResultCmd& cmd) {
  const PlayerAddress winner = cmd.Winner.Value.Address;
  const int tricks = _logic.TeamAt(winner.TeamIndex).Tricks;
  _view.RoundFinished(winner, tricks);
  if (tricks != _logic.CurrentConfig().TricksPerRound) OnPlayerTurnToPlay();
}

Task<> PlayPresenter::ShowTrumpCaller(TrumpCallerCmd cmd, CancellationToken cancel) {
  _view.ForceInitialDealOnRevealCards();
  core::Audio::Play(core::AudioLibrarySounds::ChooseHakem);
  co_await WithCancellation(_view.HandleTrumpCallerState(cmd), cancel);
  if (_opening == HandOpening::CardsFirst) OpenTrumpChoice();
}

Task<> PlayPresenter::ShowInitialDeal(Deal cards, CancellationToken cancel) {
  _view.ForceInitialDealOnRevealCards();
  co_await WithCancellation(_view.PlayInitialDealAnimation(), cancel);
  _view.AddCardsToPlayers(cards);
  _view.ClearDialogs();
  co_await Delay(_timings.Ms(&Timing::InitialDealBeforeTrumpSelectDelayMs), cancel);
  if (_opening == HandOpening::CrownFirst) OpenTrumpChoice();
}

Task<> PlayPresenter::ShowSecondDeal(Deal cards, CancellationToken cancel) {
  _secondDeal = std::move(cards);
  co_await WhenAll(Delay(_timings.Ms(&Timing::SecondDealBeforeAnimationDelayMs), cancel),
                   WithCancellation(_view.WaitForTrumpAnnouncement(), cancel));
  co_await WithCancellation(_view.PlaySecondDealAnimation(), cancel);
  // The deal has put the player's hand away, which comes back even if it has got its cards early.
  _secondDeal.try_emplace(_seating.front().Address);
  _view.AddCardsToPlayers(std::exchange(_secondDeal, {}));
  if (_logic.Board.PlayedCards.size() < SeatCount) OnPlayerTurnToPlay();
}

Task<> PlayPresenter::ShowHandResult(HandResultCmd cmd, CancellationToken cancel) {
  using enum core::AudioLibrarySounds;
  if (!core::Audio::IsPlaying(EndGameLose) && !core::Audio::IsPlaying(EndGameWin)) {
    core::Audio::Play(cmd.WinnerTeamIndex == _seating.front().Address.TeamIndex ? RoundWin : RoundLose);
  }
  const bool isLastHand = _isLastHand;
  const int winningScore = _logic.CurrentConfig().HandPerMatch;
  const bool matchDecided = winningScore > 0 && cmd.NewScore >= winningScore;
  co_await WithCancellation(_view.OnHandFinished(cmd.WinnerTeamIndex, cmd.NewScore, matchDecided), cancel);
  _view.HandScored(cmd.WinnerTeamIndex, cmd.WinStatus, isLastHand);
}

Task<> PlayPresenter::ShowSync(SyncCmd cmd, CancellationToken cancel) {
  _secondDeal.clear();
  co_await WithCancellation(_view.Sync(cmd), cancel);
  ResumeTimer(cmd.Sync);
  if (_watch) _watch->Clear();
  _gameUnSync = false;
}

void PlayPresenter::OpenTrumpChoice() {
  // A Hakem on a faster device may have chosen by now.
  if (_logic.GameState() == EGameState::CardPlay) return;
  _view.HandleTrumpSelecting(milliseconds(_logic.CurrentConfig().TrumpCallTimeoutMs));
}

void PlayPresenter::ResumeTimer(const SyncData& table) {
  const auto remaining =
      std::max(std::chrono::floor<milliseconds>(table.CurrentTimerDueDate - core::TimeHandler::UtcNow()), 0ms);
  // The table's sync has closed every dialog, the Hakem's included, after a lost connection as much as on a return to
  // the room, so the choice opens again for whatever time is left.
  if (table.GameState == EGameState::TrumpSelect) {
    _view.HandleTrumpSelecting(remaining);
  } else if (table.GameState == EGameState::CardPlay) {
    const milliseconds timeout(_logic.CurrentConfig().PlayCardTimeoutMs);
    SetTurn(table.CurrentTimerDueDate.IsMin() ? ElapsedWithoutDueDate : std::max(timeout - remaining, 0ms));
  }
}

void PlayPresenter::SetTurn(milliseconds elapsed) {
  const PlayerAddress address = _logic.TurnIndex().Address();
  const HokmPlayer& player = _logic.PlayerAt(address);
  _view.SetTurn(address, milliseconds(_logic.CurrentConfig().PlayCardTimeoutMs),
                _logic.PlayableCards(player.Deck, player), elapsed);
}

void PlayPresenter::PlayCard(int playerIndex, HokmCardData card) {
  const auto seat =
      std::ranges::find(_seating, playerIndex, [](const SeatAssignment& one) { return one.Participant.playerIndex; });
  if (seat == _seating.end()) return;
  _logic.HokmCommandBus.SendCommand(PlayCardCmd{.HokmCardData = card, .Sender = seat->Address});
  if (seat == _seating.begin()) _view.PlayCard(seat->Address, card);
}

void PlayPresenter::SelectTrump(ETrumpSuit suit) {
  _logic.HokmCommandBus.SendCommand(TrumpSelectCmd{.Trump = suit, .Sender = PlayerAddress::Server});
}

}  // namespace zelmora::hokm
