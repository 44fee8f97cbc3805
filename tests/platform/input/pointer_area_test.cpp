/*
 * Plays mouse and touch gestures on a small QML scene and checks which areas report a tap or the
 * end of a drag. The fixture subscribes to every area in the window, and each report lands in
 * `Notes` under the area's object name, in the order it came. The event of the latest drop is kept
 * in `Dropped`, for its positions and for what lay under the pointer.
 */
#include "platform/input/pointer_area.h"

#include <QTest>

#include "platform/tween/transform.h"
#include "support/geometry.h"
#include "support/qml_window.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;

class PointerAreaTest : public LoopTest, public Owner {
 protected:
  PointerAreaTest() {
    for (PointerArea* area : Window.contentItem()->findChildren<PointerArea*>()) {
      const std::string name = area->objectName().toStdString();
      area->Tapped.Subscribe(this, [=, this](const auto&) { Notes.push_back(name + " tapped"); });
      area->DragEnded.Subscribe(this, [=, this](const PointerEvent& event) {
        Notes.push_back(name + " dropped");
        Dropped = event;
      });
    }
  }

  PointerArea* Area(const char* name) { return Window.Find<PointerArea>(name); }

  void DragTo(QPoint from, QPoint to) {
    QTest::mousePress(&Window, Qt::LeftButton, {}, from);
    // Multiplying before dividing keeps the steps from adding up rounding errors, and the eighth
    // lands exactly on `to`.
    for (int step = 1; step <= 8; ++step) QTest::mouseMove(&Window, from + (to - from) * step / 8);
  }
  void Swipe(QPoint from, QPoint to) {
    DragTo(from, to);
    QTest::mouseRelease(&Window, Qt::LeftButton, {}, to);
  }

  // The tests' coordinates depend on this layout. The strip left of x 200 and between y 200 and
  // 300 belongs to no area, which gives the tests a place over nothing.
  QmlWindow Window{R"(
    Item {
      objectName: "Canvas"; width: 400; height: 400
      PointerArea { objectName: "drop"; width: 200; height: 200 }
      PointerArea { objectName: "card"; y: 300; width: 100; height: 100; draggable: true }
      PointerArea {
        objectName: "page"; x: 200; width: 200; height: 400; watchesChildren: true
        PointerArea { objectName: "button"; width: 200; height: 100 }
        Flickable {
          objectName: "list"; y: 200; width: 200; height: 200; contentHeight: 900; clip: true
          PointerArea { objectName: "row"; width: 200; height: 900 }
        }
      }
    })"};
  std::vector<std::string> Notes;
  PointerEvent Dropped;
};

TEST_F(PointerAreaTest, ATapMayWobbleButNotLeave) {
  // This swipe moves 40 pixels but ends inside the 200 by 200 area, so it is a tap; the next ends
  // at y 280, outside it, and is none.
  Swipe({50, 50}, {90, 50});
  Swipe({50, 50}, {50, 280});
  EXPECT_EQ(std::ranges::count(Notes, "drop tapped"), 1);
}

TEST_F(PointerAreaTest, ADragReportsWhatLiesUnderTheDraggedItem) {
  // The card follows the pointer, so at the release it covers the spot itself; the area beneath
  // must be found all the same.
  Area("card")->Dragged.Subscribe(
      this, [this](const PointerEvent& event) { Transform(Area("card")).SetWorldPosition(event.Position); });
  Swipe({50, 350}, {100, 100});
  EXPECT_THAT(Notes, ElementsAre("card dropped"));
  // World positions count from the middle of the 400 by 400 canvas with y upwards: (100, 100) in
  // the window becomes (100 - 200, 200 - 100).
  EXPECT_THAT(Dropped.Position, IsNear(-100, 100));
  EXPECT_THAT(Dropped.PressPosition, IsNear(-150, -150));
  EXPECT_TRUE(Dropped.IsOver(Area("drop")));
}

TEST_F(PointerAreaTest, ADragThatIsBrokenOffEndsOverNothing) {
  DragTo({50, 350}, {100, 100});
  // Disabling the card breaks the drag off while the pointer is still above "drop". The release
  // that follows must not add a second note.
  Area("card")->setEnabled(false);
  QTest::mouseRelease(&Window, Qt::LeftButton, {}, {100, 100});
  EXPECT_THAT(Notes, ElementsAre("card dropped"));
  EXPECT_FALSE(Dropped.IsOver(Area("drop")));
}

TEST_F(PointerAreaTest, AListTakesADragOverFromItsRowWhileThePageWatches) {
  Swipe({300, 380}, {300, 220});
  EXPECT_GT(Window.Find("list")->property("contentY").toDouble(), 50);
  EXPECT_THAT(Notes, testing::AllOf(testing::Contains("page dropped"), testing::Not(testing::Contains("row tapped"))));
}

TEST_F(PointerAreaTest, AWatchingAreaLeavesTapsToItsChildrenUntilItTakesTheGesture) {
  Area("page")->Dragged.Subscribe(this, [this](const auto&) { Area("page")->TakeGesture(); });
  QTest::mouseClick(&Window, Qt::LeftButton, {}, {300, 50});
  QTest::mouseClick(&Window, Qt::LeftButton, {}, {300, 150});
  // Starts and ends on the button, which alone would make a tap; the page takes the gesture on its
  // first drag, so the button reports nothing.
  Swipe({220, 50}, {380, 50});
  EXPECT_THAT(Notes, ElementsAre("button tapped", "page tapped", "page dropped"));
  EXPECT_FALSE(Area("button")->IsPressed());
}

TEST_F(PointerAreaTest, CountsFingersAndAnnouncesOnlyTheFirst) {
  std::vector<QQuickItem*> pressed;
  int fingers = 0;
  Pointer::Instance().WentDown.Subscribe(this, [&](const PointerEvent& event) { pressed.push_back(event.Under); });
  Area("card")->Dragged.Subscribe(this, [&](const PointerEvent& event) { fingers = event.TouchCount; });

  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  QTest::touchEvent(&Window, screen.get()).press(0, {50, 350});
  // Every touch event names all fingers that are down, hence the stationary ones; it is sent at
  // the end of its statement.
  QTest::touchEvent(&Window, screen.get()).stationary(0).press(1, {150, 250});
  QTest::touchEvent(&Window, screen.get()).move(0, {50, 250}).stationary(1);
  QTest::touchEvent(&Window, screen.get()).release(0, {50, 250}).release(1, {150, 250});
  QTest::mouseClick(&Window, Qt::LeftButton, {}, {150, 250});

  EXPECT_EQ(fingers, 2);
  EXPECT_THAT(pressed, ElementsAre(Area("card"), nullptr));
}

}  // namespace
}  // namespace zelmora::test
