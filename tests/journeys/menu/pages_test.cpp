/*
 * Checks that the menu builds its shop and friends pages on first showing, slides each in from its
 * own side and keeps it afterwards. SlideAfterTapping samples a page twice after a tap, and Built
 * counts the pages in the window before and after the visits.
 */
#include <QQuickWindow>

#include "menu_journey.h"
#include "platform/scene/stage.h"
#include "shop/store/shop_page.h"
#include "social/page/pwf_page.h"

namespace zelmora::test {
namespace {

class MenuPages : public MenuJourney {
 protected:
  template <class T>
  std::size_t Built() {
    return platform::Stage::Current().Window().contentItem()->findChildren<T*>().size();
  }

  /// The page's left edge in the window at 100 ms into its slide, and once it has come to rest.
  template <class T>
  std::pair<qreal, qreal> SlideAfterTapping(const QString& tab) {
    Tap(tab);
    // The slide must still be running at 100 ms and be over at 500 ms; a change of its duration
    // has to keep both samples valid.
    Advance(100ms);
    const qreal moving = PointOf(Find<T>(), {0, 0}).x();
    Advance(400ms);
    return {moving, PointOf(Find<T>(), {0, 0}).x()};
  }
};

TEST_F(MenuPages, TheShopAndFriendsPagesAreBuiltWhenFirstShownAndSlideInFromTheirOwnSides) {
  StartAtHome(*this);
  EXPECT_EQ(Built<shop::ShopPage>(), 0U);
  EXPECT_EQ(Built<social::PwfPage>(), 0U);

  const auto [shopMoving, shopAtRest] = SlideAfterTapping<shop::ShopPage>(u"Footer/ShopTab"_s);
  EXPECT_LT(shopMoving, shopAtRest - 1) << "the shop comes from the left";
  EXPECT_GT(shopMoving, shopAtRest - Phone.width());
  EXPECT_TRUE(IsShown(u"ShopPage/CoinsTabButton"_s));

  const auto [friendsMoving, friendsAtRest] = SlideAfterTapping<social::PwfPage>(u"FriendsTab"_s);
  EXPECT_GT(friendsMoving, friendsAtRest + 1) << "the friends page comes from the right";
  EXPECT_LT(friendsMoving, friendsAtRest + 2 * Phone.width());
  EXPECT_FALSE(IsShown(u"ShopPage"_s));

  // The second visit must show the page built the first time, so both counts stay at one.
  Tap(u"Footer/ShopTab"_s);
  Advance(500ms);
  EXPECT_TRUE(IsShown(u"ShopPage"_s));
  EXPECT_EQ(Built<shop::ShopPage>(), 1U);
  EXPECT_EQ(Built<social::PwfPage>(), 1U);
}

}  // namespace
}  // namespace zelmora::test
