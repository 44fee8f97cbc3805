/*
 * Shows the trump on the score board and flies its suit picture there. For a flight the picture
 * leaves this item for a stage layer above the dialogs, and Land brings it back. Land also cancels
 * the token of the flight before it, which is how an older flight learns that a newer call has
 * taken over.
 */
#include "hokm/table/score/trump_icon.h"

#include "platform/async/wait.h"
#include "platform/scene/stage.h"
#include "platform/text/enum_name.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr int SuitFlightOrder = DrawOrder::Dialogs + 7;
constexpr double SuitFlightStartScale = 1.5;

}  // namespace

// A value that is no defined suit clears the border and shows the default picture of the first
// suit entry, so the container must not be empty.
void TrumpIcon::SetVisual(ETrumpSuit suit) {
  const bool known = IsDefined(suit);
  const int code = static_cast<int>(suit);
  _border->SetSource(known ? u"tables/trump_border_%1"_s.arg(code) : QString());
  _suitImage->SetSource(known ? u"tables/trump_suit_%1"_s.arg(code)
                              : _cardsSuitContainer->CardSuitDatas().front().DefaultSuitImage);
}

Task<> TrumpIcon::ShowBorder(ETrumpSuit suit, bool withAnimation) {
  SetActive(true);
  SetVisual(suit);
  _suitImage->setVisible(false);
  // A fade still under way would go on changing the opacity that is set next.
  Animate(_border).Kill();
  _border->setOpacity(withAnimation ? 0 : 1);
  if (!withAnimation) return {};
  return Animate(_border).FadeTo(1, Ms(&Timing::ScoreboardTrumpBorderFadeInDurationMs)).SetEase(Ease::OutCubic);
}

Task<> TrumpIcon::SetTrump(ETrumpSuit suit, std::optional<QPointF> start) {
  // An icon already on show keeps its border fade running; a hidden one is shown with a full
  // border at once.
  if (isVisible()) {
    SetVisual(suit);
  } else {
    ShowBorder(suit, false);
  }
  Land();
  _suitImage->setVisible(true);
  if (!start) co_return;

  const Transform picture(_suitImage);
  picture.SetVisualParent(Stage::Current().Layer(SuitFlightOrder));
  picture.SetWorldPosition(*start);
  picture.SetScale(SuitFlightStartScale);
  const Animate flight(_suitImage);
  // Towards the star where it is at each frame, which a change of the window's shape moves during the flight.
  const Tween move = flight.MoveToward([this] { return Transform(this).WorldPosition(); },
                                       Ms(&Timing::ScoreboardTrumpIconMoveToSlotDurationMs));
  const Tween settle = flight.ScaleTo(1, Ms(&Timing::ScoreboardTrumpIconSettleScaleDurationMs));
  // Taken after Land, which cancels the earlier tokens and would have cancelled this one too.
  const CancellationToken superseded = InitToken();
  co_await WhenAll(move.SetEase(Ease::OutCubic), settle.SetEase(Ease::OutCubic));
  // If the token is cancelled, a newer SetTrump or Hide has already landed the picture, and
  // landing it again would break off the newer flight.
  if (!superseded.IsCancellationRequested()) Land();
}

// Works with or without a flight under way: the tweens are killed before parent, position and
// scale are set, or they would move the picture off again.
void TrumpIcon::Land() {
  CancelPreviousInitOperation();
  Animate(_suitImage).Kill();
  const Transform picture(_suitImage);
  picture.SetVisualParent(this, Keep::Local);
  picture.SetLocalPosition({});
  picture.SetScale(1);
}

void TrumpIcon::Hide() {
  Animate(_border).Kill();
  Land();
  SetActive(false);
}

}  // namespace zelmora::hokm
