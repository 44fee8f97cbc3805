/*
 * Builds one icon sprite and animates it to a target. The constructor chooses the picture from the
 * type, and MoveTo returns the task of the whole tween sequence, so a caller can await the
 * arrival.
 */
#include "ui/currency/splash.h"

#include <array>

#include "platform/random/random.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr QSizeF IconSize{72, 72};
constexpr double LargestScale = 2;
constexpr QPointF StartPoint{0, -2.5 * WorldUnit};
constexpr QPointF StartScatter{0.9 * WorldUnit, 0.6 * WorldUnit};

// In the order of `SplashTypes`.
constexpr std::array Sprites{u"common/coin",        u"common/trophy",        u"common/chip",      u"common/suit_hearts",
                             u"common/suit_spades", u"common/suit_diamonds", u"common/suit_clubs"};

}  // namespace

Splash::Splash(SplashTypes type) {
  setObjectName(u"Splash"_s);
  setSize(IconSize);
  // The type's number is the index, so RaceHearts, 3, gives common/suit_hearts. A type past the
  // end of the table makes at() throw.
  SetImage(QString::fromUtf16(Sprites.at(static_cast<std::size_t>(type))));
  ImageComponent()->setProperty("detail", LargestScale);
}

Task<> Splash::MoveTo(QPointF target) {
  auto& random = Random::Shared();
  const QPointF scatter(random.Range(-StartScatter.x(), StartScatter.x()),
                        random.Range(-StartScatter.y(), StartScatter.y()));
  const QPointF start = StartPoint + scatter;
  Transform(this).SetWorldPosition(start);
  const Animate icon(this);
  // The steps last 200 + 400 + 300 = 900 ms, as each Join runs beside the move before it. The
  // start already holds the scatter and the midpoint adds it again, so icons are spread 1.5 times
  // as wide there and still meet at the target.
  return Sequence(this)
      .Append(icon.ScaleTo(1.2, 200ms).From(0).SetEase(Ease::OutBack))
      .Append(icon.MoveTo((start + target) / 2 + scatter, 400ms).SetEase(Ease::InBack))
      .Join(icon.ScaleTo(LargestScale, 400ms))
      .Append(icon.MoveTo(target, 300ms).SetEase(Ease::OutSine))
      .Join(icon.ScaleTo(1, 300ms));
}

}  // namespace zelmora::ui
