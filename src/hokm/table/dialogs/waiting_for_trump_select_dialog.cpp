/*
 * Opens with a folded message frame, unfolds it once shown, and picks the announced suit out of
 * the pulsing row when the base asks for it.
 */
#include "hokm/table/dialogs/waiting_for_trump_select_dialog.h"

#include <algorithm>
#include <array>

#include "platform/tween/animate.h"

namespace zelmora::hokm {

Task<> WaitingForTrumpSelectDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await TrumpSelectionDialogBase::OnBeforeShow(std::move(data));
  PrepareMessageFrameForExpansion();
}

Task<> WaitingForTrumpSelectDialog::OnAfterShow(ui::IAfterShowData data) {
  co_await Dialog::OnAfterShow(std::move(data));
  // An announcement that began during the opening folds and unfolds the frame itself.
  if (!IsAnnouncing() && !IsClosed()) co_await ExpandMessageFrame();
}

QQuickItem* WaitingForTrumpSelectDialog::GetSuitTransform(records::ETrumpSuit suit) const {
  using enum records::ETrumpSuit;
  // Must match the order of the loading object's icons. Diamonds gives index 2; a no-trump mode is
  // not found and gives 4, past the four icons, for which value() answers null.
  constexpr std::array Row{Hearts, Spades, Diamonds, Clubs};
  return _loadingObject->Objects().value(std::ranges::find(Row, suit) - Row.begin());
}

QQuickItem* WaitingForTrumpSelectDialog::SingleOutSuit(records::ETrumpSuit suit) {
  _loadingObject->StopAnimation();
  QQuickItem* chosen = GetSuitTransform(suit);
  // A mode without a suit fades all four, which would otherwise stay as the stopped pulse left them.
  const auto fade = AnimationTimings().Ms(&Timing::TrumpUnselectedSuitsFadeOutDurationMs);
  for (QQuickItem* icon : _loadingObject->Objects()) {
    if (icon == chosen) continue;
    Animate(icon).FadeTo(0, fade).SetEase(Ease::OutCubic);
    Animate(icon).ScaleTo(0, fade).SetEase(Ease::OutCubic);
  }
  return chosen;
}

}  // namespace zelmora::hokm
