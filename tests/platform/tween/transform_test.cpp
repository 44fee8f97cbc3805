/*
 * Checks Transform against one small QML scene whose numbers can be worked out by hand. World
 * positions count from the centre of the canvas with y upwards, while Qt Quick counts from the top
 * left with y downwards. The canvas is also drawn at half size, so window, world and local values
 * all differ and a mixed-up conversion shows.
 */
#include "platform/tween/transform.h"

#include <QQmlComponent>

#include "support/geometry.h"

namespace zelmora::test {
namespace {

class TransformTest : public testing::Test {
 protected:
  TransformTest() {
    QQmlComponent component(&_engine);
    component.setData(R"(import QtQuick
      Item {
        Item {
          objectName: "Canvas"; width: 1080; height: 1920; scale: 0.5; transformOrigin: Item.TopLeft
          Item { objectName: "board"; anchors.fill: parent }
          Item {
            objectName: "hand"; x: 740; y: 1360; width: 200; height: 200; rotation: -90; scale: 2
            Item { objectName: "card"; anchors.centerIn: parent; width: 100; height: 200 }
            Item {}
            Item {}
          }
        }
      })",
                      {});
    _root.reset(component.create());
  }

  Transform Of(const char* name) const { return Transform(_root->findChild<QQuickItem*>(name)); }

 private:
  QQmlEngine _engine;
  std::unique_ptr<QObject> _root;
};

TEST_F(TransformTest, CountsUpwardsFromTheCentreAndTurnsCounterClockwise) {
  const Transform card = Of("card");
  // The hand's centre lies at (840, 1460) and the canvas centre at (540, 960), hence 300 to the
  // right and 500 down.
  EXPECT_THAT(Of("hand").LocalPosition(), IsNear(300, -500));
  EXPECT_THAT(card.Up(), IsNear(-1, 0));

  card.SetLocalPosition({0, 50});
  // The hand's quarter turn makes the card's up point left, and its scale doubles 50 to 100: 300 -
  // 100 = 200.
  EXPECT_THAT(card.WorldPosition(), IsNear(200, -500));
  card.SetWorldPosition({0, 0});
  EXPECT_THAT(card.Item()->mapToScene({50, 100}), IsNear(270, 480));
  EXPECT_THAT(card.WindowToWorld({540, 0}), IsNear(540, 960));
  // Turned and doubled, the card spans 400 by 200 around the origin, so it reaches 200 sideways
  // but only 100 upwards.
  EXPECT_TRUE(card.Contains({190, 90}));
  EXPECT_FALSE(card.Contains({90, 190}));
}

TEST_F(TransformTest, AMovedItemStillFollowsItsAnchors) {
  Of("card").SetOffset({10, 20});
  // Resizing moves the hand's centre, to which the card is anchored.
  Of("hand").Item()->setSize({600, 50});
  EXPECT_THAT(Of("card").LocalPosition(), IsNear(10, 20));
}

TEST_F(TransformTest, StretchAndFlipFollowTheItemsOwnAxes) {
  const Transform card = Of("card");
  card.SetWorldRotation(0);
  card.SetScale({0.5, 1});
  card.SetFlip(60);
  // Width is 100 * 0.5 * 2, halved again by the cosine of 60 degrees to 50; height is 200 * 2 =
  // 400. With y upwards, topLeft holds the smaller y.
  EXPECT_THAT(card.WorldBounds().topLeft(), IsNear(275, -700));
  EXPECT_THAT(card.WorldBounds().bottomRight(), IsNear(325, -300));
}

TEST_F(TransformTest, ReparentingKeepsThePictureOrTheLocalPose) {
  const Transform card = Of("card");
  card.SetLocalPosition({30, 40});
  const QPointF corner = card.Item()->mapToScene({});

  card.SetVisualParent(Of("board").Item());
  EXPECT_THAT(card.Item()->mapToScene({}), IsNear(corner.x(), corner.y()));
  // The visual parent changes, but the hand remains the QObject parent and with it the owner.
  EXPECT_EQ(card.Item()->parent(), Of("hand").Item());

  card.SetLocalPosition({1, 2});
  card.SetParent(Of("Canvas").Item(), Keep::Local);
  EXPECT_THAT(card.LocalPosition(), IsNear(1, 2));
  EXPECT_EQ(card.Item()->parent(), Of("Canvas").Item());
}

TEST_F(TransformTest, AParentShrunkToNothingLeavesThePoseSound) {
  const Transform card = Of("card");
  card.SetParent(Of("board").Item());
  // Keeping the world scale under this parent would mean dividing by zero.
  Of("hand").SetScale(0);
  card.SetParent(Of("hand").Item());
  card.SetWorldPosition({500, 500});
  EXPECT_EQ(card.Scale(), Scale2D(2));
  EXPECT_TRUE(std::isfinite(card.LocalPosition().x()));
}

TEST_F(TransformTest, SiblingIndexIsHeldInRange) {
  // The hand has three children, so valid indices run from 0 to 2.
  for (const auto& [wanted, reached] : {std::pair{1, 1}, {99, 2}, {1, 1}, {-4, 0}}) {
    Of("card").SetSiblingIndex(wanted);
    EXPECT_EQ(Of("card").SiblingIndex(), reached);
  }
}

}  // namespace
}  // namespace zelmora::test
