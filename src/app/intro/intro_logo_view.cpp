/*
 * Starts the intro's sound and animations together. The logo's landing and the vignette's fade
 * play once, while the breathing, the tremor and the lights repeat without end. The lights follow
 * a script: `LightShow` appends short fades and pauses to one sequence, which then loops as a
 * whole.
 */
#include "app/intro/intro_logo_view.h"

#include "core/audio/audio.h"
#include "platform/random/random.h"
#include "platform/tween/animate.h"

namespace zelmora::app {
namespace {

constexpr auto BreathingDuration = 3s;
constexpr double BreathingMagnitude = 0.1;
constexpr auto HandheldDuration = 1s;
constexpr double HandheldMagnitude = 0.05;
constexpr double LogoParallax = 1.4;
constexpr auto LightFade = 100ms;
constexpr double DimLight = 0.8;
constexpr float VignetteShade = 0.8F;

// Each loop runs the tween backwards after forwards, so a breath of 3 s out takes 6 s out and
// back. The easing slows at both ends, which hides the turn.
void Sway(const Tween& tween) {
  tween.SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

/// Writes the flicker of two strings of lights, 0 and 1, onto a sequence.
class LightShow {
 public:
  LightShow(Sequence sequence, std::array<QQuickItem*, 2> layers) : _sequence(std::move(sequence)), _layers(layers) {}

  /// Both strings flicker twice.
  LightShow& Flicker(int layer) { return Twice(layer, 1); }
  /// One string flickers twice while the other is out.
  LightShow& FlickerAlone(int layer) { return Twice(layer, 0); }
  LightShow& SwitchTo(int layer) { return Fade(layer, 1, 0); }
  // Both opacities are 0, so it does not matter which layer is named.
  LightShow& SwitchOff() { return Fade(0, 0, 0); }
  LightShow& Wait(TweenTime pause) {
    _sequence.AppendInterval(pause);
    return *this;
  }

 private:
  // `otherShare` scales the other string's opacity: with 1 it follows along, with 0 it stays out.
  // Four fades of 100 ms make a call 0.4 s long.
  LightShow& Twice(int layer, double otherShare) {
    for (const double opacity : {DimLight, 1.0, DimLight, 1.0}) Fade(layer, opacity, opacity * otherShare);
    return *this;
  }

  // `Append` starts after what is already written and `Join` runs beside it, so the pair adds one
  // `LightFade`. `1 - layer` names the other string, which holds only for 0 and 1.
  LightShow& Fade(int layer, double opacity, double otherOpacity) {
    _sequence.Append(Animate(_layers.at(layer)).FadeTo(opacity, LightFade))
        .Join(Animate(_layers.at(1 - layer)).FadeTo(otherOpacity, LightFade));
    return *this;
  }

  Sequence _sequence;
  std::array<QQuickItem*, 2> _layers;
};

}  // namespace

void IntroLogoView::Start() {
  core::Audio::Play(core::AudioLibrarySounds::IntroSound);
  DoLogoSizeIntro();
  StartBreathing();
  StartHandheldMovement();
  DoIntroFlickerAnimation();
}

void IntroLogoView::DoLogoSizeIntro() {
  Animate(_logoRoot).ScaleTo(1, 1500ms).From(1.5).SetEase(Ease::OutCirc);
  // The tint's alpha is carried by the opacity, so the drawing is painted once and only faded.
  _vignette->SetColor(QColor::fromRgbF(VignetteShade, VignetteShade, VignetteShade));
  Animate(_vignette).FadeTo(1, 1s).From(VignetteShade).SetEase(Ease::OutBack);
}

void IntroLogoView::StartBreathing() {
  Sway(Animate(_breathingRoot).OffsetTo({0, BreathingMagnitude * WorldUnit}, BreathingDuration));
}

void IntroLogoView::StartHandheldMovement() {
  const auto tremor = [] { return Random::Shared().Range(-HandheldMagnitude, HandheldMagnitude); };
  // Drawn once, so the picture swings along one line for the whole intro.
  const QPointF drift = QPointF{tremor(), tremor()} * WorldUnit;
  // The tremor is at most 0.05 either way, so the scale stays between 0.9995 and 1.0005.
  Sway(Animate(_background).ScaleTo(1 + tremor() * 0.01, HandheldDuration));
  Sway(Animate(_background).OffsetTo(drift, HandheldDuration));
  // The logo moves the same way as the background but 1.4 times as far, which makes it seem
  // nearer.
  Sway(Animate(_logoRoot).OffsetTo(drift * LogoParallax, HandheldDuration));
}

void IntroLogoView::DoIntroFlickerAnimation() {
  // Both strings start dark, and stay so until the delay is over.
  _evenLights->setOpacity(0);
  _oddLights->setOpacity(0);
  DoMainFlickerLoop().SetDelay(700ms).SetLoops(Forever);
}

Sequence IntroLogoView::DoMainFlickerLoop() {
  // `show` works on a copy of this handle to the same sequence. One pass holds 42 fades and 3.5 s
  // of pauses, 7.7 s together.
  const Sequence pass(this);
  LightShow show(pass, {_evenLights, _oddLights});
  show.FlickerAlone(0).SwitchTo(0).Flicker(1).Flicker(1).SwitchTo(1).Wait(500ms);
  show.SwitchTo(1).Wait(500ms);
  show.SwitchTo(0).SwitchTo(1).Flicker(1).Flicker(0).Wait(1500ms);
  show.Flicker(1).SwitchOff().Flicker(1).Flicker(1).Wait(1s);
  show.Flicker(0);
  return pass;
}

}  // namespace zelmora::app
