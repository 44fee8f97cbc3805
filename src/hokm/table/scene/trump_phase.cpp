#include "hokm/table/scene/trump_phase.h"

#include <algorithm>

#include "hokm/table/dialogs/trump_select_dialog.h"
#include "platform/async/wait.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr auto TrumpShadeFadeTime = 200ms;

}  // namespace

void TrumpPhase::Init(Seats& seats, TableDialogs& dialogs) {
  _seats = &seats;
  _dialogs = &dialogs;
  _shade->LetTapsThrough();
  HideShade();
}

PlayerController* TrumpPhase::TrumpCaller() const {
  const auto found = std::ranges::find_if(*_seats, &PlayerController::IsTrumpCaller);
  return found == _seats->end() ? nullptr : *found;
}

Task<> TrumpPhase::HandleTrumpCallerState(PlayerAddress caller) {
  const CancellationToken cancel = InitToken();
  HideShade();
  _dialogs->Clear();
  if (!std::exchange(_isTrumpCallerAnimationPlayed, true)) {
    _dealer->TrumpCallerChose(caller);
    co_await Delay(Ms(&Timing::TrumpCallerBeforeCrownDelayMs), cancel);
  }
  SetTrumpCallerCrown(caller, false);
  co_await Delay(Ms(&Timing::TrumpCallerAfterCrownDelayMs), cancel);
}

void TrumpPhase::SetTrumpCallerCrown(PlayerAddress caller, bool immediate) {
  const PlayerController* crowned = SeatAt(*_seats, caller);
  for (PlayerController* seat : *_seats) seat->SetTrumpCaller(seat == crowned, immediate);
}

Task<> TrumpPhase::HandleTrumpSelecting(records::MatchConfig config, std::optional<TweenTime> timeout) {
  if ((config.ForceSuit && IsDefined(config.ForceSuit->Suit)) || _dialogs->HasSaidFarewell()) co_return;

  PlayerController* caller = TrumpCaller();
  const bool weChoose = caller == &LocalSeat();
  ui::ShowDialogRequest request{
      .Type = weChoose ? ui::DialogType::TrumpSelect : ui::DialogType::WaitingForTrumpSelect,
      .BeforeShowData = TrumpSelectionBeforeShowData{&Timings(), caller && !weChoose ? caller->Widget() : nullptr}};
  if (weChoose) request.AfterShowData = TrumpSelectShowData{config.IsSerasNarasActive.value_or(false)};
  weChoose ? _shade->Show(TrumpShadeFadeTime) : HideShade();
  const Task<> shown = _dialogs->Show(std::move(request));

  for (PlayerController* seat : *_seats) seat->ResetInfo();
  if (caller) caller->SetTrumpSelectionTurn(weChoose ? timeout : std::nullopt);
  try {
    co_await shown;
  } catch (const OperationCanceled&) {
    // Whoever took the dialog away has seen to the shade, which may be a later dialog's by now.
  } catch (...) {
    HideShade();
    throw;
  }
}

void TrumpPhase::StopTrumpSelectionTurn(bool keepHighlighted) {
  if (PlayerController* caller = TrumpCaller()) caller->StopTrumpSelectionTurn(keepHighlighted);
}

void TrumpPhase::ShowSelectedTrump(ETrumpSuit suit) {
  _currentTrump = suit;
  _trumpAnnouncementTask = ShowSelectedTrumpAsync(suit);
}

Task<> TrumpPhase::ShowSelectedTrumpAsync(ETrumpSuit suit) {
  // However the announcement ends, the second deal that waits for it must go on.
  co_await WhenAny(Announce(suit, InitToken()));
  if (IsDestroyed()) co_return;
  ShowPile();
  LocalSeat().SetTrumpAnnouncementCardsBelowShade(false);
  StopTrumpSelectionTurn(false);
  HideTrumpDialogs();
}

Task<> TrumpPhase::Announce(ETrumpSuit suit, CancellationToken cancel) {
  StopTrumpSelectionTurn(LocalSeat().IsTrumpCaller());
  const bool isWaiting = _dialogs->IsShowing(ui::DialogType::WaitingForTrumpSelect);
  if (isWaiting) LocalSeat().SetTrumpAnnouncementCardsBelowShade(true);

  Ref<TrumpSelectionDialogBase> dialog;
  if (isWaiting || _dialogs->IsShowing(ui::DialogType::TrumpSelect)) {
    dialog = TrumpSelectionDialogBase::ActiveAnnouncement();
  }
  QPointer<QQuickItem> announcedSuit;
  if (dialog) {
    // The waiting message no longer covers the undealt pile once it folds: the pile goes with it, and comes back as
    // the Hakem flies home and the trump's message rises above it.
    if (isWaiting) HidePile();
    // The dialog may be taken away meanwhile; the trump must reach the score board all the same.
    const auto announcing = dialog->PlayTrumpAnnouncement(suit);
    co_await WithCancellation(WhenAny(announcing), cancel);
    if (dialog && announcing.IsSucceeded()) announcedSuit = announcing.Result();
  }

  co_await WithCancellation(_trumpIcon->ShowBorder(suit, true), cancel);
  co_await Delay(Ms(&Timing::TrumpAnnouncementBeforeScoreboardIconDelayMs), cancel);

  std::optional<QPointF> start;
  if (dialog && announcedSuit) start = Transform(announcedSuit).WorldPosition();
  const Task<> flight = SetTrumpIcon(suit, start);
  if (dialog) {
    const Task<> seatReturn = dialog->AnimateTrumpCallerViewToOriginalPosition();
    if (isWaiting) {
      Animate(_dealer).FadeTo(1, Ms(&Timing::TrumpAnnouncementSuitMoveToCenterDurationMs)).SetEase(Ease::OutCubic);
    }
    dialog->HideAnnouncementSuit();
    co_await WithCancellation(WhenAny(seatReturn), cancel);
  }
  co_await WithCancellation(flight, cancel);
  co_await Delay(Ms(&Timing::TrumpAnnouncementAfterScoreboardIconDelayMs), cancel);
}

Task<> TrumpPhase::SetTrumpIcon(ETrumpSuit suit, std::optional<QPointF> start) {
  _currentTrump = suit;
  // Every hand sorts by it, so that the hands revealed at a hand's end read in our own hand's suit order.
  for (PlayerController* seat : *_seats) seat->Deck()->SetTrump(suit);
  return _trumpIcon->SetTrump(suit, start);
}

void TrumpPhase::HideTrumpDialogs() {
  HideShade();
  _dialogs->Close(ui::DialogType::TrumpSelect);
  _dialogs->Close(ui::DialogType::WaitingForTrumpSelect);
}

void TrumpPhase::Abandon() {
  CancelPreviousInitOperation();
  HideShade();
  ShowPile();
}

void TrumpPhase::HidePile() {
  const Animate pile(_dealer);
  pile.Kill();
  // Over the message frame's collapse, but fast at first where the frame narrows slowly at first: the pile has gone
  // before the frame is narrow enough to uncover it.
  pile.FadeTo(0, Ms(&Timing::TrumpMessageFrameExpandDurationMs)).SetEase(Ease::OutCubic);
}

void TrumpPhase::ShowPile() {
  Animate(_dealer).Kill();
  _dealer->setOpacity(1);
}

}  // namespace zelmora::hokm
