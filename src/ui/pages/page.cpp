/*
 * Lays the main pages out in a row and slides them sideways. Each page compares itself with the
 * current one, opens its tab or hides, and then moves either way.
 */
#include "ui/pages/page.h"

#include "platform/tween/animate.h"

namespace zelmora::ui {
namespace {
constexpr auto PageSlideTime = 300ms;
}  // namespace

void Page::Init(ITouchBlock& touchBlock, session::IAnalyticsManager& analyticsManager) {
  _touchBlock = &touchBlock;
  _analyticsManager = &analyticsManager;
}

void Page::Show(PageType currentPage, bool withAnimation, int tabNumber, IPageData pageData) {
  if (currentPage == GetPageType()) {
    OpenTab(tabNumber, std::move(pageData));
  } else {
    Hide();
  }
  Move(currentPage, withAnimation);
}

void Page::OpenTab(int tabNumber, IPageData pageData) {
  TabBasePage::OpenTab(tabNumber, std::move(pageData));
  _analyticsManager->OpenPage(EnumName(GetPageType()), tabNumber);
}

void Page::Move(PageType currentPage, bool withAnimation) {
  // Stops the earlier slide, which would otherwise keep pulling towards its old target.
  _tween.Kill();
  // With Home current and a distance of 1000, Shop goes to -1000 and PlayWithFriends to 1000.
  const QPointF target(_distance * (static_cast<int>(GetPageType()) - static_cast<int>(currentPage)), 0);
  if (withAnimation) {
    _tween = Animate(this).OffsetTo(target, PageSlideTime);
  } else {
    Transform(this).SetOffset(target);
  }
}

}  // namespace zelmora::ui
