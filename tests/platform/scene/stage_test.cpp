/*
 * Drives the stage by a clock that moves only through Advance and checks the order of hooks, the
 * cancelling of flows, template errors, taps and the canvas size. Probes and the scene installer
 * write into one Diary bound in the application scope. Read() takes the lines out, so an
 * expectation covers just what was written since the previous Read().
 */
#include "support/stage_test.h"

#include "platform/scene/probes.h"
#include "platform/tween/animate.h"

namespace zelmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public StageTest {
 protected:
  Scenes() {
    qmlRegisterType<Probe>("Kesharo.Probes", 1, 0, "Probe");
    qmlRegisterType<ProbeInstaller>("Kesharo.Probes", 1, 0, "ProbeInstaller");
    TheStage.AppScope().Bind<Diary>(_diary);
  }
  // Closed here because freed probes still write through their pointer to _diary, and that member
  // is gone before the base destructor runs.
  ~Scenes() override { CloseStage(); }

  void EnterScene() {
    TheStage.LoadScene(u"Probe"_s, true);
    Advance(100ms);
  }

  // Drops the lines of the box's own start-up, so that a test sees just what it causes afterwards.
  Probe* OpenBox() {
    auto* box = Instantiate<Probe>(u"ProbeBox"_s, TheStage.Layer(DrawOrder::Dialogs));
    Advance(100ms);
    Read();
    return box;
  }

  QStringList Read() { return std::exchange(_diary.Lines, {}); }

  Stage& TheStage = Stage::Current();

 private:
  Diary _diary;
};

TEST_F(Scenes, AHeldSceneWaitsAndThenBindsInjectsAnnouncesAndStarts) {
  QStringList beforeTheEvent;
  // Emptying the diary inside the event splits the hooks in two: "awake" must come before
  // SceneLoaded, "start" after it.
  const auto listening = TheStage.SceneLoaded.Listen([&](const QString&) { beforeTheEvent = Read(); });
  TheStage.LoadScene(u"Probe"_s, false);
  Advance(5s);
  EXPECT_THAT(Read(), IsEmpty());

  TheStage.AllowActivation(true);
  Advance(100ms);
  EXPECT_THAT(beforeTheEvent, ElementsAre("bind", "shown init", "hidden init", "shown awake"));
  EXPECT_THAT(Read(), ElementsAre("shown start"));

  // An inactive probe is injected with the others but awakes only when activated.
  TheStage.ActiveScene()->findChild<Probe*>("hidden")->SetActive(true);
  TheStage.ActiveScene()->setProperty("rows", 1);
  Advance(100ms);
  EXPECT_THAT(Read(), ElementsAre("hidden awake", "row init", "row awake", "hidden start", "row start"));
}

TEST_F(Scenes, DestroyingCancelsAWaitingFlowAtOnce) {
  const Ref box = OpenBox();
  box->WaitPolitely();
  box->Destroy();
  // The Ref is already empty although the probe is freed only later, during the next Advance.
  EXPECT_FALSE(box);
  EXPECT_FALSE(IsShown(u"box"_s));
  EXPECT_THAT(Read(), ElementsAre("box destroy", "box canceled"));
  Advance(100ms);
  EXPECT_THAT(Read(), ElementsAre("box freed"));
}

TEST_F(Scenes, AFlowGoesOnAfterClosingItsOwnComponentAndKeepsItsParentToo) {
  Probe* parent = OpenBox();
  parent->setObjectName("parent");
  // The flow touches _body one second after Destroy(), so neither the box nor its parent may be
  // freed before it ends.
  Instantiate<Probe>(u"ProbeBox"_s, parent)->CloseAndGoOn();
  parent->Destroy();
  Read();
  Advance(2s);
  EXPECT_THAT(Read(), ElementsAre("box went on", "box freed", "parent freed"));
}

TEST_F(Scenes, TheEndOfASceneDropsItsFlowsWhereverTheyRun) {
  EnterScene();
  const Ref dialog = OpenBox();
  const auto closing = OpenBox()->CloseAndGoOn();
  const auto polite = dialog->WaitPolitely();
  const auto service = TheStage.CurrentScope().Get<Tablecloth>().Flutter();
  const Task<> sway = Animate(dialog).ScaleTo(2, 1s).SetLoops(Forever).OnUpdate([dialog] { EXPECT_TRUE(dialog); });

  EnterScene();
  EXPECT_FALSE(dialog);
  // This one succeeds because SuppressCancellation turns the cancellation into a plain result and
  // the flow runs to its end.
  EXPECT_TRUE(polite.IsSucceeded());
  EXPECT_TRUE(closing.IsCanceled());
  EXPECT_TRUE(service.IsCanceled());
  Advance(2s);
  EXPECT_FALSE(Read().contains(u"box went on"_s));
  EXPECT_TRUE(sway.IsDone());
}

TEST_F(Scenes, ABadTemplateFailsAtLoad) {
  EXPECT_THROW(Instantiate(u"Nowhere"_s, TheStage.Canvas()), std::runtime_error);
  EXPECT_THROW(Instantiate(u"CarelessBox"_s, TheStage.Canvas()), std::runtime_error);
  EXPECT_THROW(Instantiate<SceneInstaller>(u"ProbeBox"_s, TheStage.Canvas()), std::runtime_error);
  // Tablecloth is bound in the scene's scope, which the application scope doesn't search.
  EXPECT_THROW(TheStage.AppScope().Get<Tablecloth>(), std::logic_error);
}

TEST_F(Scenes, OnlyTheTopmostItemTakesATap) {
  EnterScene();
  auto* below = qobject_cast<Probe*>(Find(u"shown"_s));
  Probe* above = OpenBox();
  Tap(u"shown"_s);
  above->SetActive(false);
  Tap(u"shown"_s);
  EXPECT_EQ(above->Taps(), 1);
  EXPECT_EQ(below->Taps(), 1);
}

TEST_F(Scenes, TemplateAnimationsFollowTheClock) {
  EnterScene();
  Advance(10'400ms);
  EXPECT_NEAR(Find(u"mover"_s)->x(), 50, 10);
}

TEST_F(Scenes, TheCanvasFillsTheWindowFromTallToWide) {
  // At 1920 by 960 a canvas 1920 high would have to be 3840 wide; the layer stays at 1440.
  for (const auto& [window, canvas] :
       {std::pair{TallPhone, QSizeF(1080, 2520)}, {Tablet, {1440, 1920}}, {{1920, 960}, {1440, 1920}}}) {
    Resize(window);
    EXPECT_EQ(TheStage.Layer(DrawOrder::Scene)->size(), canvas);
  }
}

}  // namespace
}  // namespace zelmora::test
