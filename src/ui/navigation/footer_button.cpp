/*
 * Ties a footer button to one page, from its caption to its click. A click only asks the pages
 * manager for the page; the selected look changes when SetButtonSelected is called.
 */
#include "ui/navigation/footer_button.h"

#include "localization/localization_keys.h"
#include "platform/tween/animate.h"

namespace zelmora::ui {

namespace {

constexpr double UnselectedScale = 0.15;

QString CaptionKey(PageType page) {
  switch (page) {
    case PageType::Shop:
      return localization::LocalizationKeys::Scene_Menu::Shop;
    case PageType::Home:
      return localization::LocalizationKeys::Scene_Menu::Home;
    case PageType::PlayWithFriends:
      return localization::LocalizationKeys::Scene_Menu::PWF;
  }
  return {};
}

}  // namespace

void FooterButton::Awake() {
  SetTextByKey(CaptionKey(_pageType));
}

void FooterButton::OnClicked() {
  // The selected button does not reopen its page, but its click still reaches the base class.
  if (!_selected && _pagesManager) _pagesManager->ShowPage(_pageType);
  CustomButton::OnClicked();
}

void FooterButton::SetButtonSelected(PageType selectedPage, bool withAnimation) {
  SetSelected(selectedPage == _pageType);
  const double scale = _selected ? 1 : UnselectedScale;
  // Finishes a running animation first, so that it cannot compete with the new scale.
  Animate(_scaleObject).Complete();
  if (withAnimation) {
    Animate(_scaleObject).ScaleTo(scale, TweenTime(_animationTimer)).SetEase(Ease::OutBack);
  } else {
    Transform(_scaleObject).SetScale(scale);
  }
}

}  // namespace zelmora::ui
