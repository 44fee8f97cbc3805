/*
 * Runs scene changes, component lifetimes and transform arithmetic on a test stage whose clock
 * moves when a test advances it. The fixture puts a transition cover on the stage, hands it to the
 * scene manager and opens the Intro scene, so each test starts with an active scene to add
 * components to. Deferred work, such as activation under the cover or an invoked callback, needs
 * the clock to advance before its effect can be checked.
 */
#include "core/behaviour/common_ui_behaviour.h"
#include "core/behaviour/singleton_behaviour.h"
#include "core/scenes/scene_manager.h"
#include "core/scenes/scene_transition_handler.h"
#include "core/util/object_extensions.h"
#include "core/util/transform_util.h"
#include "support/stage_test.h"

namespace zelmora::core {
namespace {

struct Keeper : DontDestroySingletonBehaviour<Keeper> {};

class SceneFlowTest : public test::StageTest {
 protected:
  // The members below are initialised before this body runs, in the order they are declared: the
  // cover and the manager both come from the stage, so it must stay first.
  SceneFlowTest() {
    scenes.Init(cover);
    Open(Scenes::Intro);
  }

  void Open(Scenes scene) {
    scenes.LoadSceneAsync(scene, true, false);
    Advance(50ms);
  }

  template <class T>
  T* AddToScene() {
    return AddComponent<T>(stage.ActiveScene());
  }

  Stage& stage = Stage::Current();
  SceneTransitionHandler* cover = AddComponent<SceneTransitionHandler>(stage.Layer(DrawOrder::Transition));
  SceneManager& scenes = stage.AppScope().Make<SceneManager>();
};

TEST_F(SceneFlowTest, AHeldSceneIsCoveredOnlyWhenItMayActivate) {
  int dialogClearings = 0;
  const auto listening = scenes.SceneReady.Listen([&] { ++dialogClearings; });
  // With false as the second argument the load completes but the scene is held back. SceneReady
  // fires once, and five seconds of waiting bring no cover.
  Await(scenes.LoadSceneAsync(Scenes::Game, false, true));
  Advance(5s);
  EXPECT_EQ(dialogClearings, 1);
  EXPECT_FALSE(cover->Covering());

  scenes.AllowSceneActivation(true, true);
  // At 400 ms the cover is up and Intro is still active; by 500 ms Game is active and the cover
  // has gone, so the switch happens out of sight.
  Advance(400ms);
  EXPECT_TRUE(cover->Covering());
  EXPECT_EQ(stage.ActiveSceneName(), u"Intro"_s);
  Advance(100ms);
  EXPECT_FALSE(cover->Covering());
  EXPECT_EQ(stage.ActiveSceneName(), u"Game"_s);
}

TEST_F(SceneFlowTest, TheMenuLearnsWhereItCameFromAndThePrizeDoesNotOutliveItsMatch) {
  Open(Scenes::Game);
  scenes.SetMainMenuPrerequisite(true, 400, 20, 30, 2, 5);
  Await(scenes.LoadSceneAsync(Scenes::MainMenu, true, true));
  // Kept as a reference, so the checks after the next call see the same data once it has been
  // reset.
  const auto& result = scenes.SceneChangeDataContainer().GameSceneToMainMenuData;
  EXPECT_EQ(stage.ActiveSceneName(), u"MainMenu"_s);
  EXPECT_EQ(scenes.GetPreviousScene(), Scenes::Game);
  EXPECT_EQ(std::tuple(result.PrizeCoin, result.WonTrophy, result.PrizeXP, result.PlayedRoomId, result.PrizeChip),
            std::tuple(400, 20, 30, 2, 5));

  // Preparing a new match clears what the last one left: the prize falls to 0 and the room id to
  // -1.
  scenes.SetGameScenePrerequisite({}, -6, false, u"tracker"_s, {});
  EXPECT_EQ(std::tuple(result.MatchFinishedSuccessfully, result.PrizeCoin, result.PlayedRoomId),
            std::tuple(false, 0, -1));
}

TEST_F(SceneFlowTest, CancellingEndsOnlyTheEarlierWorkAndDestroyingEndsAll) {
  auto* behaviour = AddToScene<CommonBehaviour>();
  const CancellationToken earlier = behaviour->InitToken();
  // Cancelling ends the token handed out before and leaves the behaviour ready for new work, so
  // the next token starts out live.
  behaviour->CancelPreviousInitOperation();
  const CancellationToken later = behaviour->InitToken();
  EXPECT_TRUE(earlier.IsCancellationRequested());
  EXPECT_FALSE(behaviour->IsOperationCanceled());

  int calls = 0;
  behaviour->Invoke([&] { ++calls; });
  Advance(50ms);
  behaviour->Invoke([&] { ++calls; });
  // The first callback has had its 50 ms and run. The second is still waiting when the behaviour
  // is destroyed, so it is dropped and the count stays at 1.
  behaviour->Destroy();
  Advance(50ms);
  EXPECT_TRUE(later.IsCancellationRequested());
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneFlowTest, ADestroyedPartIsLookedUpAgain) {
  auto* whole = AddToScene<CommonBehaviour>();
  auto* part = Extensions::AddOrGetComponent<CommonUIBehaviour>(whole);
  part->SetActive(false);
  // Passing false leaves inactive children out; the default finds them too.
  EXPECT_EQ(whole->GetCachedComponentInChildren<CommonUIBehaviour>(false), nullptr);
  EXPECT_EQ(whole->GetCachedComponentInChildren<CommonUIBehaviour>(), part);

  part->Destroy();
  // The lookup above has cached the part, so a stale cache would hand back the destroyed one here.
  auto* replacement = Extensions::AddOrGetComponent<CommonUIBehaviour>(whole);
  EXPECT_NE(replacement, part);
  EXPECT_EQ(whole->GetCachedComponentInChildren<CommonUIBehaviour>(), replacement);
}

TEST_F(SceneFlowTest, TheFirstSingletonOutlivesItsSceneAndASecondDestroysItself) {
  const Ref first = AddToScene<Keeper>();
  Open(Scenes::MainMenu);
  // The second instance is already destroyed when the call that adds it returns, so Instance()
  // still gives the first.
  EXPECT_TRUE(AddToScene<Keeper>()->IsDestroyed());
  ASSERT_TRUE(first);
  EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(SceneFlowTest, AGlobalScaleUndoesTheParents) {
  auto* parent = AddToScene<CommonBehaviour>();
  auto* child = AddComponent<CommonBehaviour>(parent);
  Transform(parent).SetScale({2, 4});
  // The child's own scale must become 3/2 = 1.5 across and 3/4 = 0.75 down to cancel the parent's
  // uneven scale.
  TransformUtil::SetGlobalScale(child, 3);
  EXPECT_DOUBLE_EQ(Transform(child).WorldScale().X, 3);
  EXPECT_DOUBLE_EQ(Transform(child).WorldScale().Y, 3);
}

TEST_F(SceneFlowTest, AnItemTakesAPointOfTheWorldOrTheWholeShapeOfAnother) {
  auto* parent = AddToScene<CommonBehaviour>();
  parent->setSize({400, 600});
  Transform(parent).SetLocalPosition({30, -40});
  Transform(parent).SetScale(2);
  auto* item = AddComponent<CommonBehaviour>(parent);
  item->setSize({100, 200});
  // The parent is both moved and scaled, so the conversion has to undo the two together for the
  // item to land on the point.
  Transform(item).SetLocalPosition(TransformUtil::ConvertWorldToAnchoredPosition(item, {130, 60}));
  EXPECT_NEAR(Transform(item).WorldPosition().x(), 130, 1e-9);
  EXPECT_NEAR(Transform(item).WorldPosition().y(), 60, 1e-9);

  // The point counts from the lower left corner; the pivot is the centre unless it is moved.
  EXPECT_EQ(TransformUtil::AnchoredPositionToLocalPosition(item, {70, 150}), QPointF(20, 50));
  // Above, the centre pivot (50, 100) is taken from the point (70, 150), which leaves (20, 50).
  // The top left corner lies at (0, 200) counted from the lower left, so the same point now gives
  // (70, -50).
  item->setTransformOrigin(QQuickItem::TopLeft);
  EXPECT_EQ(TransformUtil::AnchoredPositionToLocalPosition(item, {70, 150}), QPointF(70, -50));

  auto* model = AddComponent<CommonBehaviour>(parent);
  // The model differs from the item in size, pivot, rotation and scale, so a property that Match
  // left out would fail its check below.
  model->setSize({50, 80});
  model->setTransformOrigin(QQuickItem::Bottom);
  Transform(model).SetLocalPosition({-12, 34});
  Transform(model).SetLocalRotation(30);
  Transform(model).SetScale({1.5, 0.5});
  TransformUtil::Match(item, model);
  EXPECT_EQ(item->size(), QSizeF(50, 80));
  EXPECT_EQ(item->transformOrigin(), QQuickItem::Bottom);
  EXPECT_NEAR(Transform(item).LocalPosition().x(), -12, 1e-9);
  EXPECT_NEAR(Transform(item).LocalPosition().y(), 34, 1e-9);
  EXPECT_DOUBLE_EQ(Transform(item).LocalRotation(), 30);
  EXPECT_DOUBLE_EQ(Transform(item).Scale().X, 1.5);
  EXPECT_DOUBLE_EQ(Transform(item).Scale().Y, 0.5);
}

}  // namespace
}  // namespace zelmora::core
