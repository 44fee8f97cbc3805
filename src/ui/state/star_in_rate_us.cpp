#include "ui/state/star_in_rate_us.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {

StarInRateUs::StarInRateUs(QQuickItem* parent) : CommonBehaviour(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void StarInRateUs::Init(int index, bool filled) {
  _index = index;
  _starIndexText->SetText(index + 1);
  Fill(filled, false);
}

Task<> StarInRateUs::Fill(bool filled, bool withAnimation) {
  // A star that already has this state is left as it is, so no animation is replayed.
  if (std::exchange(_isFilled, filled) == filled) co_return;
  const double scale = filled ? 1 : 0;
  _starFill->setVisible(true);
  Animate(_starFill).Complete();
  if (!withAnimation) co_return Transform(_starFill).SetScale(scale);
  // Filling grows the star from 0 to 1, emptying shrinks it from 1 to 0. The wait below is shorter
  // than the tween, so an awaiting caller goes on while the star still moves.
  Animate(_starFill).ScaleTo(scale, 100ms).From(1 - scale);
  co_await Delay(30ms, Token());
}

void StarInRateUs::mousePressEvent(QMouseEvent* /*event*/) {
  if (OnClicked) RunGuarded([this] { OnClicked(_index); });
}

}  // namespace zelmora::ui
