/*
 * Plays the entrance of the suit buttons and gives up the chosen one when the trump is announced.
 * Before the show, the motif, tiles and buttons are set to their hidden starting state; after it,
 * one sequence reveals them in turn and switches the buttons on when it completes. The selection
 * signal switches them off again. The base class calls SingleOutSuit during its announcement,
 * which cuts the entrance short, so the sequence and the button states are shared between both
 * paths.
 */
#include "hokm/table/dialogs/trump_select_dialog.h"

#include <algorithm>

#include "platform/tween/animate.h"

namespace zelmora::hokm {

void TrumpSelectDialog::Awake() {
  // The tile is the button's parent at this moment. The base later moves an announced button to a
  // layer of its own, and the stored pair still names the tile it came from.
  for (SelectEsuitButton* button : std::as_const(_suitButtons))
    _suitEntranceParts.push_back({button, button->parentItem()});
  core::SignalManager::Get<OnTrumpSelectedSignal>().AddListener(
      this, [this](records::ETrumpSuit) { SetButtonsActive(false); });
}

void TrumpSelectDialog::OnDisable() {
  _entranceSequence.Complete();
  TrumpSelectionDialogBase::OnDisable();
}

Task<> TrumpSelectDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await TrumpSelectionDialogBase::OnBeforeShow(std::move(data));
  PrepareEntranceAnimation();
}

Task<> TrumpSelectDialog::OnAfterShow(ui::IAfterShowData data) {
  co_await Dialog::OnAfterShow(std::move(data));
  // Both can change during the await above. An entrance started after the announcement would
  // switch the buttons on again at its end.
  if (IsAnnouncing() || IsClosed()) co_return;
  // The pointer form of any_cast gives null for absent data or data of another type, and the extra
  // modes are then hidden.
  const auto* offer = std::any_cast<TrumpSelectShowData>(&AfterShowData());
  for (QQuickItem* choice : std::as_const(_sarasNarasObjects)) choice->setVisible(offer && offer->IsSarasNaras);
  PlayEntranceAnimation();
  co_await _entranceSequence;
}

void TrumpSelectDialog::SetButtonsActive(bool active) {
  for (SelectEsuitButton* button : std::as_const(_suitButtons)) button->SetSelectionEnabled(active);
}

void TrumpSelectDialog::PrepareEntranceAnimation() {
  const auto& timings = AnimationTimings();
  SetButtonsActive(false);
  _suitsMotif->setOpacity(0);
  Transform(_suitsMotif).SetLocalRotation(timings.Value(&Timing::TrumpSelectionMotifInitialRotationDegrees));
  const double seedScale = std::max(0.0F, timings.Value(&Timing::TrumpSelectionSuitButtonBackgroundInitialScale));
  for (const auto& [button, background] : _suitEntranceParts) {
    // The tiles start together at the motif's position and spread out from there to offset zero.
    Transform(background).SetLocalPosition(Transform(_suitsMotif).LocalPosition());
    Transform(background).SetScale(seedScale);
    button->BackgroundGraphic()->setOpacity(0);
    button->setOpacity(0);
  }
}

void TrumpSelectDialog::PlayEntranceAnimation() {
  const auto& timings = AnimationTimings();
  const Animate motif(_suitsMotif);
  _entranceSequence.Kill();
  _entranceSequence =
      Sequence(this)
          .AppendInterval(timings.Ms(&Timing::TrumpSelectionEntranceStartDelayMs))
          .Append(motif.FadeTo(1, timings.Ms(&Timing::TrumpSelectionMotifFadeInDurationMs)).SetEase(Ease::OutCubic))
          .Append(
              motif.RotateLocalTo(0, timings.Ms(&Timing::TrumpSelectionMotifSnapRotationDurationMs))
                  .SetEase(Ease::OutBack, std::max(0.0F, timings.Value(&Timing::TrumpSelectionMotifSnapOvershoot))));

  const auto move = timings.Ms(&Timing::TrumpSelectionSuitButtonBackgroundMoveDurationMs);
  const auto grow = timings.Ms(&Timing::TrumpSelectionSuitButtonBackgroundScaleDurationMs);
  const auto fade = timings.Ms(&Timing::TrumpSelectionSuitButtonBackgroundFadeInDurationMs);
  const auto reveal = timings.Ms(&Timing::TrumpSelectionSuitIconFadeInDurationMs);
  const double overshoot = std::max(0.0F, timings.Value(&Timing::TrumpSelectionSuitButtonBackgroundPopOvershoot));
  // The first tile waits for the whole motif part: start delay, fade and snap.
  TweenTime cue = _entranceSequence.Length();
  for (const auto& [button, background] : _suitEntranceParts) {
    // An icon shows once the slowest of its tile's three motions is over. With a cue at 500 ms and
    // move 300, grow 200 and fade 100, the icon starts at 800; with a delay of 50 the next tile
    // starts at 850, whether or not this icon has finished fading in.
    const TweenTime arrival = cue + std::max({move, grow, fade});
    _entranceSequence.Insert(cue, Animate(background).OffsetTo({}, move).SetEase(Ease::OutCubic))
        .Insert(cue, Animate(background).ScaleTo(1, grow).SetEase(Ease::OutBack, overshoot))
        .Insert(cue, Animate(button->BackgroundGraphic()).FadeTo(1, fade).SetEase(Ease::OutCubic))
        .Insert(arrival, Animate(button).FadeTo(1, reveal).SetEase(Ease::OutCubic));
    cue = arrival + timings.Ms(&Timing::TrumpSelectionSuitRevealToNextBackgroundDelayMs);
  }
  _entranceSequence.OnComplete([this] { SetButtonsActive(true); });
}

QQuickItem* TrumpSelectDialog::SingleOutSuit(records::ETrumpSuit suit) {
  _entranceSequence.Kill();
  SetButtonsActive(false);
  _suitsMotif->setVisible(false);
  const auto chosen = std::ranges::find(_suitButtons, suit, &SelectEsuitButton::Suit);
  if (chosen == _suitButtons.end()) return nullptr;
  const auto fade = AnimationTimings().Ms(&Timing::TrumpUnselectedSuitsFadeOutDurationMs);
  // The chosen button's tile fades too. The button itself stays in sight because the base lifts it
  // out of the tile straight after this call.
  for (const auto& part : _suitEntranceParts) Animate(part.Background).FadeTo(0, fade).SetEase(Ease::OutCubic);
  return *chosen;
}

}  // namespace zelmora::hokm
