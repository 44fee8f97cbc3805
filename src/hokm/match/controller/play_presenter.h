#pragma once

#include "hokm/match/commands/hokm_command_handler.h"
#include "hokm/match/controller/seating.h"
#include "hokm/match/controller/single_player_watch.h"
#include "hokm/match/controller/table_view.h"
#include "hokm/match/rules/logic.h"
#include "hokm/match/timing/hokm_animation_timing_provider.h"

namespace zelmora::hokm {

/// Which comes first in a hand: the crowning of the Hakem or the first five cards. The trump is chosen after the other.
enum class HandOpening { CrownFirst, CardsFirst };

/// Shows the course of the play once the model has applied it, and sends the local player's moves. While the model may
/// differ from the server's it shows nothing but a sync.
class PlayPresenter final : public Owner, private IHokmCommandHandler {
 public:
  /// The logic, and the watch of a single-player room when there is one, must outlive the presenter.
  PlayPresenter(Logic& logic, ITableView& view, const HokmAnimationTimingProvider& timings, Seating seating,
                HandOpening opening = HandOpening::CrownFirst, SinglePlayerWatch* watch = nullptr);

  void Show(const HokmCommand& command);
  bool IsSynchronised() const { return !_gameUnSync; }
  /// Also drops what still waits to be shown.
  void MarkUnsynchronised();

 private:
  void OnTrumpCaller(const TrumpCallerCmd& cmd) override { ShowTrumpCaller(cmd, _showing.Token()); }
  void OnInitialDeal(const InitialDealCmd& cmd) override { ShowInitialDeal(cmd.InitialDeck, _showing.Token()); }
  void OnTrumpSelect(const TrumpSelectCmd& cmd) override;
  void OnSecondDeal(const SecondDealCmd& cmd) override { ShowSecondDeal(cmd.Cards, _showing.Token()); }
  void OnPlayCard(const PlayCardCmd& cmd) override;
  void OnRoundResult(const RoundResultCmd& cmd) override;
  void OnHandResult(const HandResultCmd& cmd) override { ShowHandResult(cmd, _showing.Token()); }
  void OnSync(const SyncCmd& cmd) override { ShowSync(cmd, _showing.Renew(Token())); }

  /// Reads the model before it applies the command.
  void BeforeModel(const HokmCommand& command);

  Task<> ShowTrumpCaller(TrumpCallerCmd cmd, CancellationToken cancel);
  Task<> ShowInitialDeal(Deal cards, CancellationToken cancel);
  Task<> ShowSecondDeal(Deal cards, CancellationToken cancel);
  Task<> ShowHandResult(HandResultCmd cmd, CancellationToken cancel);
  Task<> ShowSync(SyncCmd cmd, CancellationToken cancel);
  void OpenTrumpChoice();
  void ResumeTimer(const SyncData& table);
  void OnPlayerTurnToPlay() { SetTurn({}); }
  void SetTurn(std::chrono::milliseconds elapsed);

  void PlayCard(int playerIndex, HokmCardData card);
  void SelectTrump(ETrumpSuit suit);

  Logic& _logic;
  ITableView& _view;
  const HokmAnimationTimingProvider& _timings;
  Seating _seating;
  HandOpening _opening;
  SinglePlayerWatch* _watch;
  /// Whether the hand being scored decides the match, as the score stood before it.
  bool _isLastHand = false;
  /// The cards that wait for the end of their deal.
  Deal _secondDeal;
  bool _gameUnSync = false;
  CancellationSource _showing{Token()};
};

}  // namespace zelmora::hokm
