#pragma once

#include "hokm/table/board/card_dealer_view.h"
#include "hokm/table/scene/table_dialogs.h"
#include "hokm/table/score/trump_icon.h"
#include "records/match_config.h"
#include "ui/dialogs/dialog_black_shade.h"

namespace zelmora::hokm {

/// The opening of a hand: the Hakem is crowned and chooses the trump, which is announced and put on the score board.
class TrumpPhase : public table::TimedBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::hokm::CardDealerView, dealer)
  ZELMORA_REFERENCE(zelmora::hokm::TrumpIcon, trumpIcon)
  ZELMORA_REFERENCE(zelmora::ui::DialogBlackShade, shade)

 public:
  using TimedBehaviour::TimedBehaviour;

  /// The latest that was announced; no trump before the first.
  [[nodiscard]] ETrumpSuit CurrentTrump() const { return _currentTrump; }

  Task<> HandleTrumpCallerState(PlayerAddress caller);
  void SetTrumpCallerCrown(PlayerAddress caller, bool immediate);
  /// Asks a local Hakem for the trump, and lets anybody else wait for it. Without a time-out no timer runs.
  Task<> HandleTrumpSelecting(records::MatchConfig config, std::optional<TweenTime> timeout);
  void ShowSelectedTrump(ETrumpSuit suit);
  [[nodiscard]] Task<> WaitForTrumpAnnouncement() const { return _trumpAnnouncementTask; }
  /// With a world position the icon flies to the score board from there.
  Task<> SetTrumpIcon(ETrumpSuit suit, std::optional<QPointF> start = {});

  void HideShade() { _shade->Hide(); }
  void HideTrumpDialogs();
  /// Ends, inside this call, whatever is still under way.
  void Abandon();

 private:
  void Init(Seats& seats, TableDialogs& dialogs);
  [[nodiscard]] PlayerController* TrumpCaller() const;
  [[nodiscard]] PlayerController& LocalSeat() const { return *_seats->front(); }
  Task<> ShowSelectedTrumpAsync(ETrumpSuit suit);
  Task<> Announce(ETrumpSuit suit, CancellationToken cancel);
  void StopTrumpSelectionTurn(bool keepHighlighted);
  void HidePile();
  /// At once, whatever fade is under way.
  void ShowPile();

  Injection _injection{this, &TrumpPhase::Init};
  const Seats* _seats = nullptr;
  TableDialogs* _dialogs = nullptr;
  Task<> _trumpAnnouncementTask;
  ETrumpSuit _currentTrump{};
  bool _isTrumpCallerAnimationPlayed = false;
};

}  // namespace zelmora::hokm
