/*
 * Keeps the prizes as plain data until a tap builds their entries, then fades the panel in and out
 * again. New prizes and Hide() both stop a running show and leave the panel transparent.
 */
#include "ui/rewards/gift_box.h"

#include "platform/scene/templates.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr auto PrizesFadeTime = 500ms;
constexpr auto PrizesStayTime = 2s;

}  // namespace

void GiftBox::Init(const std::vector<records::PrizeMetaViewModel>& prizes) {
  if (prizes.empty()) {
    if (!_usePreviousDataOnNullPrize) SetActive(false);
    return;
  }
  SetActive(true);
  HidePrizes();
  for (const auto& entry : std::exchange(_prizeItemViews, {})) platform::Destroy(entry);
  _unbuiltPrizes = prizes;
}

void GiftBox::Hide() {
  HidePrizes();
  SetActive(false);
}

void GiftBox::HidePrizes() {
  _tween.Kill();
  _prizesPanel->setOpacity(0);
}

void GiftBox::OnClicked() {
  // Taking the prizes out makes this a one-time step: later taps show the same entries again until
  // Init() brings new ones.
  if (const auto prizes = std::exchange(_unbuiltPrizes, std::nullopt)) {
    for (const auto& prize : *prizes) {
      _prizeItemViews.emplace_back(Instantiate<PrizeItemView>(_prizeItemTemplate, _prizesParent))->Setup(prize);
    }
  }
  // A tap during the show replaces it with a new one of 3 s: 500 ms in, 2 s of rest and 500 ms
  // out.
  _tween.Kill();
  _tween = Sequence(this)
               .Append(Animate(_prizesPanel).FadeTo(1, PrizesFadeTime))
               .AppendInterval(PrizesStayTime)
               .Append(Animate(_prizesPanel).FadeTo(0, PrizesFadeTime));
  CustomButton::OnClicked();
}

}  // namespace zelmora::ui
