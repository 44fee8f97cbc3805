#include "menu/shell/main_menu_footer.h"

#include <algorithm>

#include "core/util/transform_util.h"
#include "platform/tween/animate.h"

namespace zelmora::menu {
namespace {

constexpr auto HomeLineTime = 250ms;
/// How far above a tab's lower edge the line lies.
constexpr double HomeLineLift = 22;

}  // namespace

// The tabs move when the screen changes its width, and the line goes with them.
void MainMenuFooter::Awake() {
  CommonUIBehaviour::Awake();
  for (const auto* button : _footerButtons) {
    connect(button->parentItem(), &QQuickItem::xChanged, this, [this] { SlideHomeLine(_chosen, false); });
  }
}

void MainMenuFooter::Select(ui::PageType page, bool withAnimation) {
  for (auto* button : _footerButtons) button->SetButtonSelected(page, withAnimation);
  _chosen = page;
  SlideHomeLine(page, withAnimation);
}

void MainMenuFooter::SlideHomeLine(ui::PageType page, bool withAnimation) {
  const auto chosen = std::ranges::find(_footerButtons, page, &ui::FooterButton::OwnPage);
  if (chosen == _footerButtons.end()) return;
  QQuickItem* tab = *chosen;
  // A point of the tab that counts from its lower left corner, taken to one that counts from its centre.
  const QPointF fromPivot = core::TransformUtil::AnchoredPositionToLocalPosition(tab, {tab->width() / 2, HomeLineLift});
  const QPointF origin = tab->transformOriginPoint();
  const QPointF fromCentre = fromPivot + QPointF(origin.x() - tab->width() / 2, tab->height() / 2 - origin.y());
  const QPointF target = Transform(tab).ToWorld(fromCentre);
  const Animate line(_homeLine);
  line.Kill();
  if (!withAnimation) return Transform(_homeLine).SetWorldPosition(target);
  line.MoveTo(target, HomeLineTime).SetEase(Ease::OutBack);
}

}  // namespace zelmora::menu
