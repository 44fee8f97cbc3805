/*
 * Flips a pile card between back and face while it travels, remembering on the way out where
 * `MoveToDeck` has to bring it back.
 */
#include "hokm/table/board/card_in_main_deck.h"

#include "hokm/table/cards/card_sound.h"
#include "platform/async/wait.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr int MostTiltDegrees = 10;

}  // namespace

Task<> CardInMainDeck::ShowCard(QString face, QPointF position) {
  _origPosition = Transform(this).WorldPosition();
  const int tilt = -Random::Shared().Range(-MostTiltDegrees, MostTiltDegrees);
  PlayCardSound();
  SetDrawn(true);
  return FlipAndMove(std::move(face), position, tilt);
}

void CardInMainDeck::MoveToDeck(QString back) {
  ChangeColor(false);
  SetDrawn(false);
  FlipAndMove(std::move(back), _origPosition, 0);
}

// The move and the turn run beside the flip, and the task ends with the flip alone. The face is
// taken by value because the coroutine uses it after its first wait.
Task<> CardInMainDeck::FlipAndMove(QString face, QPointF position, double degrees) {
  const double fullWidth = Transform(this).Scale().X;
  Animate(this).MoveTo(position, Ms(&Timing::DeckPreviewCardMoveToPlayerDurationMs));
  Animate(this).RotateTo(degrees, Ms(&Timing::DeckPreviewCardRotateToPlayerDurationMs));
  co_await Delay(Ms(&Timing::DeckPreviewCardFaceSwapDelayMs), Token());
  // At zero width the change of picture cannot be seen.
  co_await Animate(this).ScaleXTo(0, Ms(&Timing::DeckPreviewCardScaleOutDurationMs));
  // The card may have been destroyed during the tween, and then its picture must not be touched.
  if (IsDestroyed()) co_return;
  _face->SetSource(face);
  co_await Animate(this).ScaleXTo(fullWidth, Ms(&Timing::DeckPreviewCardScaleInDurationMs));
}

}  // namespace zelmora::hokm
