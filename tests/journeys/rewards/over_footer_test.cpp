/*
 * Opens the listed overlays one after another and checks, at each window size in Shapes, that what
 * they draw ends no lower than the top of the footer's home tab. ShownRect supplies the overlay's
 * extent by walking its item tree. Each round ends back on the home page at phone size, so no
 * overlay inherits the state of the one before.
 */
#include "journeys/rewards/rewards_journey.h"
#include "platform/particles/particles.h"
#include "shop/chest/chest_reward_overlay_page.h"
#include "ui/navigation/pages_manager_interface.h"

namespace zelmora::test {
namespace {

class OverTheFooter : public RewardsJourney {};

// Particles are known by their type and pictures by their source. An item without a "source"
// property yields an empty string, which matches neither name.
bool IsLight(const QQuickItem* item) {
  static const QStringList lights{u"common/rays"_s, u"common/glow"_s};
  return qobject_cast<const platform::Particles*>(item) || lights.contains(item->property("source").toString());
}

/// What an item and its descendants draw in the window, each cut to the lists and boxes that clip it. Rays, glows and
/// sparks are left out: they may pass behind the footer.
QRectF ShownRect(QQuickItem* item, QRectF clip = QRectF(-1e6, -1e6, 2e6, 2e6)) {
  // An empty rectangle leaves the parent's union unchanged, and returning here drops the item's
  // descendants as well.
  if (!item->isVisible() || item->opacity() <= 0 || IsLight(item)) return {};
  const QRectF box = item->mapRectToScene(item->boundingRect());
  // The clip narrows before the item and its children are measured. It is passed by value, so
  // siblings are unaffected: a list 900 high in a box that ends at 600 counts only down to 600.
  if (item->clip()) clip &= box;
  // Items that draw nothing themselves add no area, though their children still do.
  QRectF shown = item->flags().testFlag(QQuickItem::ItemHasContents) ? box & clip : QRectF();
  for (QQuickItem* child : item->childItems()) shown |= ShownRect(child, clip);
  return shown;
}

TEST_F(OverTheFooter, EveryOverlayEndsAboveTheChosenTabsArchOnEveryShape) {
  const records::UserPrizeViewModel chest{.Id = 5,
                                          .PrizeLevelType = records::LevelType::KingOfTheHill,
                                          .PrizeMeta = {{.Type = records::PrizeMetaTypes::Coin, .Data = u"60"_s}}};
  struct Overlay {
    ui::OverlayPageType type;
    QString name;
    ui::IPageData data;
    /// Tapped once the overlay is open, to see its lowest state too.
    QString tap;
  };
  // The chest appears twice with the same prize, once as it opens and once after a tap on its
  // button.
  const std::vector<Overlay> overlays{
      {ui::OverlayPageType::WheelOfFortune, u"WheelOverlay"_s, {}, {}},
      {ui::OverlayPageType::DailyReward, u"DailyOverlay"_s, {}, {}},
      {ui::OverlayPageType::FreeCoin, u"FreeCoinOverlay"_s, {}, {}},
      {ui::OverlayPageType::ChestReward,
       u"ChestOverlay"_s,
       shop::ChestRewardOverlayPage::PageData{.PrizesToShow = {chest}},
       {}},
      {ui::OverlayPageType::ChestReward, u"ChestOverlay"_s,
       shop::ChestRewardOverlayPage::PageData{.PrizesToShow = {chest}}, u"ChestOverlay/Open"_s},
      {ui::OverlayPageType::League, u"LeagueLadder"_s, {}, {}},
      {ui::OverlayPageType::LeagueLeaderBoard, u"LeagueBoard"_s, {}, {}},
  };
  StartUndisturbed();
  for (const auto& [type, name, data, tap] : overlays) {
    Get<ui::IPagesManager>().ShowOverlayPage(type, 0, data, std::nullopt, false);
    WaitFor(name);
    if (!tap.isEmpty()) Tap(tap);
    Advance(2s);
    for (const auto& [size, ending] : Shapes) {
      SCOPED_TRACE(testing::Message() << name.toStdString() << " " << tap.toStdString() << " on " << size.width() << "x"
                                      << size.height());
      Resize(size);
      Advance(300ms);
      // Scene y grows downwards, so a bottom of 700 passes against a tab that starts at 700, and
      // 701 fails.
      EXPECT_LE(ShownRect(Find(name)).bottom(), DrawnRect(Find(u"Footer/HomeTab"_s)).top());
    }
    Resize(Phone);
    Get<ui::IPagesManager>().ShowPage(ui::PageType::Home, false);
    Advance(500ms);
  }
}

}  // namespace
}  // namespace zelmora::test
