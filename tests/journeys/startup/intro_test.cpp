/*
 * Measures the intro's layout on every shape, first while its data request is held back and then
 * after that request has failed, and checks that the cover is shut before one scene gives way to
 * another.
 */
#include "support/journey/journey.h"

namespace zelmora::test {
namespace {

using core::Scenes;
using standin::Fault;

class IntroLook : public BilingualJourney {};

TEST_P(IntroLook, TheCarpetRollsUpAndAFailureOffersARetry) {
  // Holding the reply for 4s leaves time to see the carpet roll and, once it has gone, the text of
  // a request still waiting.
  Server().Inject("General/InitData", Fault::Delay(4s));
  Start();
  // Pictured while the roll is still under the logo, so that it never lies across the banner in the picture.
  Advance(300ms);
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    EXPECT_GT(DrawnRect(Find(u"CarpetRoll"_s)).top(), DrawnRect(Find(u"Logo"_s)).bottom()) << size.height();
  }
  Resize(Phone);
  ScreenshotEveryShape(u"intro_carpet"_s);
  Advance(2s);
  EXPECT_FALSE(IsShown(u"Carpet"_s));
  EXPECT_EQ(TextOf(u"State"_s), Translate(u"Scene/Intro/GetInitData"_s));
  ScreenshotEveryShape(u"intro"_s);
  EXPECT_EQ(Find(u"Logo"_s)->property("source"), u"common/logo_"_s + localization::GameLocalization::CurrentIsoCode());
  EXPECT_DOUBLE_EQ(Find(u"Garland"_s)->width(), Find(u"Intro"_s)->width());
  WaitForScene(Scenes::MainMenu);

  Server().Inject("General/InitData", Fault::Status(500));
  Restart();
  WaitFor(u"Retry"_s);
  Advance(2s);
  // On every shape the button stands clear of the framed message, which has as much room above it as below.
  const auto boxOf = [this](const QString& name) {
    QQuickItem* item = Find(name);
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  };
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    Advance(300ms);
    const QRectF panel = boxOf(u"ErrorPanel"_s);
    const QRectF message = boxOf(u"Error"_s);
    QQuickItem* frame = Find(u"ErrorPanel"_s);
    // The lip is given in the frame's own units: 10 on a frame 200 high but drawn 100 high counts
    // as 5.
    const qreal lip = frame->property("lip").toReal() * panel.height() / frame->height();
    EXPECT_GT(boxOf(u"Retry"_s).top(), panel.bottom()) << size.width() << "x" << size.height();
    EXPECT_TRUE(panel.contains(message));
    // The lip does not count as room below: with a panel from 100 to 200, a lip of 5 and a message
    // from 120 to 175, both gaps are 20.
    EXPECT_NEAR(message.top() - panel.top(), panel.bottom() - lip - message.bottom(), 1);
  }
  Resize(Phone);
  ScreenshotEveryShape(u"intro_failed"_s);
}

TEST_P(IntroLook, TheSceneChangesOnlyBehindClosedDoors) {
  StartToMenu();
  Get<core::SceneManager>().LoadSceneAsync(Scenes::Intro, true, true);
  Advance(440ms);
  EXPECT_TRUE(IsIn(Scenes::MainMenu));
  EXPECT_NEAR(WaitFor(u"SceneCover"_s)->parentItem()->property("closed").toReal(), 1, 0.02);
  ScreenshotEveryShape(u"scene_cover"_s);
  WaitForScene(Scenes::Intro, 1s);
}

ZELMORA_IN_BOTH_LANGUAGES(IntroLook);

}  // namespace
}  // namespace zelmora::test
