/*
 * Fills the banner with a hand's outcome and plays its entrance as one sequence. OnBeforeShow
 * picks the style, text and score row. PlayAnimation then starts the sequence, and the helpers
 * insert their parts at fixed times: frame and decorations move during the first 500 ms, text and
 * backlights follow. The helpers add to the shared sequence, so it must be created before they are
 * called.
 */
#include "hokm/table/dialogs/hand_result_dialog.h"

#include <algorithm>

#include "localization/localization_keys.h"
#include "platform/tween/animate.h"

namespace zelmora::hokm {
namespace {

constexpr TweenTime ShadeFadeDuration = 180ms;
constexpr TweenTime FrameRevealDuration = 500ms;
constexpr TweenTime ContentFadeDuration = 250ms;
// The cap is not reached here: 65% of 500 ms is 325 ms.
constexpr TweenTime BannerGrowDuration = std::min<TweenTime>(FrameRevealDuration * 0.65, 360ms);
// The cap applies, as 15% would be 75 ms; the frame therefore starts at 60 ms and has 440 ms to
// open.
constexpr TweenTime FrameCue = std::min<TweenTime>(FrameRevealDuration * 0.15, 60ms);
constexpr TweenTime FrameOpenDuration = FrameRevealDuration - FrameCue;
constexpr TweenTime FrameFadeDuration = std::min<TweenTime>(FrameOpenDuration, 240ms);
constexpr double DecorationTravelRatio = 0.82;
// The decorations travel for 410 ms and settle in the 90 ms left, so they come to rest just as the
// frame is fully open.
constexpr TweenTime DecorationTravel = FrameRevealDuration * DecorationTravelRatio;
constexpr TweenTime DecorationFade = std::min<TweenTime>(DecorationTravel, 140ms);
constexpr TweenTime DecorationSettle = FrameRevealDuration - DecorationTravel;
// Here the lower limits win: 187.5 ms becomes 200 and, below, 112.5 ms becomes 120.
constexpr TweenTime BacklightSwell = std::max<TweenTime>(ContentFadeDuration * 0.75, 200ms);
constexpr TweenTime BacklightSettle = std::max<TweenTime>(ContentFadeDuration * 0.45, 120ms);
constexpr double SideOvershootDistance = 10;
constexpr double MiddleOvershootDistance = 8;
constexpr double TextRiseDistance = 8;

struct HandResultLook {
  QString Kind;
  QString WinKey;
  QString LoseKey;
};

HandResultLook LookOf(WinStatus status) {
  switch (status) {
    case WinStatus::TrumpCot:
      return {u"trump_cot"_s, localization::LocalizationKeys::Dialog_HandResult_Win::TrumpCot,
              localization::LocalizationKeys::Dialog_HandResult_Lose::TrumpCot};
    case WinStatus::Cot:
      return {u"cot"_s, localization::LocalizationKeys::Dialog_HandResult_Win::Cot,
              localization::LocalizationKeys::Dialog_HandResult_Lose::Cot};
    // Any status without a case of its own is shown as a normal hand.
    default:
      return {u"normal"_s, localization::LocalizationKeys::Dialog_HandResult_Win::Normal,
              localization::LocalizationKeys::Dialog_HandResult_Lose::Normal};
  }
}

}  // namespace

Task<> HandResultDialog::OnBeforeShow(ui::IBeforeShowData data) {
  // The base class takes the data first, because DataAs is read from the dialog afterwards.
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto* given = DataAs<HandResultBeforeShowData>();
  // Without data of this type the banner shows a normal loss and no score row.
  const auto result = given ? *given : HandResultBeforeShowData();
  const HandResultLook look = LookOf(result.WinStatus);
  SetIsWin(result.IsWin);
  SetKind(look.Kind);
  _resultText->SetTextByKey(result.IsWin ? look.WinKey : look.LoseKey);
  _handRow->setVisible(result.HandNumber.has_value());
  if (result.HandNumber) _handRow->Init(*result.HandNumber, result.OurScore, result.TheirScore);
}

Task<> HandResultDialog::PlayAnimation(bool isShowing) {
  _showSequence.Kill();
  ContentPanel()->setVisible(isShowing);
  // Hiding has no animation: the panel is already invisible, and the task returned is empty.
  if (!isShowing) {
    BlackShade()->Hide();
    return {};
  }
  BlackShade()->Show(ShadeFadeDuration);
  _showSequence =
      Sequence(this).Append(Animate(ContentPanel()).ScaleTo(1, BannerGrowDuration).From(0.97).SetEase(Ease::OutCubic));
  RevealFrame();
  // Half the frame's size puts the decorations on its edges. With a frame 800 wide, the right one
  // rests at 400, overshoots to 410 and comes back.
  const double side = _frame->width() / 2;
  ShootOut(_rightDecoration, {side, 0}, {SideOvershootDistance, 0}, {0.78, 0.86}, 1.04);
  ShootOut(_leftDecoration, {-side, 0}, {-SideOvershootDistance, 0}, {0.78, 0.86}, 1.04);
  ShootOut(_middleDecoration, {0, _frame->height() / 2}, {0, MiddleOvershootDistance}, 0.78, 1.06);
  RevealText();
  LightUp(_backlight01, 0.84, 1.04);
  LightUp(_backlight02, 0.9, 1.025);
  // The caller gets the whole sequence as its task; the backlights end last, at 820 ms.
  return _showSequence;
}

void HandResultDialog::RevealFrame() {
  const Animate frame(_frame);
  // The mask and the scale run from 60 to 500 ms, while the fade is over by 300 ms.
  _showSequence
      .Insert(FrameCue, Animate(_frameRevealMask)
                            .PropertyTo("width", _frame->width(), FrameOpenDuration)
                            .From(0)
                            .SetEase(Ease::OutQuart))
      .Insert(FrameCue, frame.FadeTo(1, FrameFadeDuration).From(0).SetEase(Ease::OutCubic))
      .Insert(FrameCue, frame.ScaleTo(1, FrameOpenDuration).From(Scale2D(0.98, 0.82)).SetEase(Ease::OutCubic));
}

void HandResultDialog::ShootOut(QQuickItem* decoration, QPointF rest, QPointF overshoot, Scale2D from, double swell) {
  const Animate part(decoration);
  // Each decoration starts at the banner's middle and passes its rest by the overshoot. The later
  // tweens have no start value, so they go on from the overshot place and size.
  _showSequence.Insert(0ms, part.OffsetTo(rest + overshoot, DecorationTravel).From(QPointF()).SetEase(Ease::OutQuart))
      .Insert(0ms, part.ScaleTo(swell, DecorationTravel).From(from).SetEase(Ease::OutCubic))
      .Insert(0ms, part.FadeTo(1, DecorationFade).From(0))
      .Insert(DecorationTravel, part.OffsetTo(rest, DecorationSettle).SetEase(Ease::InOutSine))
      .Insert(DecorationTravel, part.ScaleTo(1, DecorationSettle).SetEase(Ease::InOutSine));
}

void HandResultDialog::RevealText() {
  const Animate text(_resultText);
  for (const Tween& change : {text.FadeTo(1, ContentFadeDuration).From(0),
                              text.OffsetTo({}, ContentFadeDuration).From(QPointF(0, -TextRiseDistance)),
                              text.ScaleTo(1, ContentFadeDuration).From(0.96)}) {
    // The text waits until the frame is open, then fades, moves and grows together, ending at 750
    // ms.
    _showSequence.Insert(FrameRevealDuration, change.SetEase(Ease::OutCubic));
  }
}

void HandResultDialog::LightUp(QQuickItem* backlight, double from, double swell) {
  const Animate light(backlight);
  // The glow grows past its full size until 700 ms and shrinks back to 1 by 820 ms.
  _showSequence.Insert(FrameRevealDuration, light.FadeTo(1, ContentFadeDuration).From(0).SetEase(Ease::OutCubic))
      .Insert(FrameRevealDuration, light.ScaleTo(swell, BacklightSwell).From(from).SetEase(Ease::OutCubic))
      .Insert(FrameRevealDuration + BacklightSwell, light.ScaleTo(1, BacklightSettle).SetEase(Ease::InOutSine));
}

}  // namespace zelmora::hokm
