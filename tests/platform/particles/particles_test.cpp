/*
 * Checks particles by the pixels they leave in a grabbed window, by their count, and by whether
 * anything is still due on the test's clock. Time moves only through `Advance`, so flight and
 * lifetime are set by the test.
 */
#include "platform/particles/particles.h"

#include "support/qml_window.h"

namespace zelmora::test {
namespace {

class ParticlesTest : public LoopTest {
 protected:
  ParticlesTest() { Window.setColor(Qt::black); }

  bool AsksForFrames() {
    Advance(100ms);
    return Time.NextDue().has_value();
  }

  QmlWindow Window{R"(
    Item {
      width: 200; height: 200
      Particles {
        objectName: "jet"; x: 100; y: 180; burst: 20; shape: Particles.Star; colors: ["red"]
        size: 30; speed: 400; spread: 0; drag: 0
      }
      Particles { objectName: "stream"; visible: false; autoPlay: true; rate: 50; life: 10 }
    })"};
};

TEST_F(ParticlesTest, ABurstIsDrawnWhereItFliesAndLeavesNothingBehind) {
  const QImage empty = Window.grabWindow();
  EXPECT_FALSE(AsksForFrames());

  Window.Find<Particles>("jet")->Play();
  Advance(50ms);
  EXPECT_NE(Window.grabWindow(), empty);
  Advance(200ms);
  const QImage flying = Window.grabWindow();
  EXPECT_GT(flying.pixelColor(100, 100).red(), 200);
  // A burst gives its particles at once, so the place they started from is empty again.
  EXPECT_EQ(flying.pixelColor(100, 180), QColor(Qt::black));

  Advance(1s);
  EXPECT_EQ(Window.grabWindow(), empty);
  EXPECT_FALSE(AsksForFrames());
}

TEST_F(ParticlesTest, AStreamRunsOnlyWhileShownAndItsParticlesOutliveAStop) {
  auto* stream = Window.Find<Particles>("stream");
  Advance(5s);
  stream->setVisible(true);
  Advance(1s);
  stream->Stop();
  Advance(1s);
  // Rate 50 for the one second shown gives 50, and a life of 10 s carries them past the stop. Had
  // the 5 hidden seconds counted, there would be far more.
  EXPECT_NEAR(stream->Count(), 50, 1);

  stream->Play();
  stream->setVisible(false);
  EXPECT_EQ(stream->Count(), 0);
  EXPECT_FALSE(AsksForFrames());
}

}  // namespace
}  // namespace zelmora::test
