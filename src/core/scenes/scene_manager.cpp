/*
 * Switches scenes, hiding the change behind a transition when asked, and keeps the data that one
 * scene leaves for the next. A scene can be loaded and activated in one call, or loaded with
 * activation held back and released later through `AllowSceneActivation`. In both cases the cover
 * closes before the scene may activate and opens only after a frame has ended. The hand-over
 * records should be set before the scene that reads them loads.
 */
#include "core/scenes/scene_manager.h"

#include "core/scenes/scene_transition_handler.h"
#include "platform/scene/stage.h"
#include "platform/text/enum_name.h"

namespace zelmora::core {

Task<> SceneManager::LoadSceneAsync(Scenes scene, bool allowActivation, bool withTransition) {
  // With activation held back there is no cover here; `AllowSceneActivation` brings it later.
  const bool covered = allowActivation && withTransition && _transition;
  if (covered) co_await _transition->ShowTransition();

  Stage& stage = Stage::Current();
  // Must run before `LoadScene`, while the old scene is still the active one. A name that matches
  // no `Scenes` value leaves the earlier entry in place.
  _previousScene = EnumFromName<Scenes>(stage.ActiveSceneName()).value_or(_previousScene);
  stage.LoadScene(GetSceneNames(scene), allowActivation);
  SceneReady.Dispatch();

  if (!covered) co_return;
  co_await EndOfFrame(Token());
  co_await _transition->HideTransition();
}

Task<> SceneManager::AllowSceneActivation(bool active, bool withTransition) {
  const bool covered = withTransition && _transition;
  // When activation is already allowed there is no change left to hide, so the cover is not shown.
  if (covered && !Stage::Current().IsActivationAllowed()) co_await _transition->ShowTransition();
  Stage::Current().AllowActivation(active);

  if (!covered) co_return;
  // The cover opens once the scene stands, or building it would swallow the start of the animation.
  co_await EndOfFrame(Token());
  // Not awaited, so this task ends without waiting for the cover to open, unlike `LoadSceneAsync`.
  _transition->HideTransition();
}

bool SceneManager::IsCovered() const {
  return _transition && _transition->IsInView();
}

QString SceneManager::GetSceneNames(Scenes scene) {
  // Scene names are the enumerators' own names, which lets `LoadSceneAsync` turn the active name
  // back into a `Scenes` value.
  return EnumName(scene);
}

void SceneManager::SetGameScenePrerequisite(records::RoomsDTO room, int loseTrophy, bool isFriendlyMatch,
                                            QString trackerId, std::vector<SeatUserInfo> participants) {
  _handOver.MainMenuToGameSceneData = {.SelectedRoomDto = std::move(room),
                                       .LoseTrophy = loseTrophy,
                                       .IsFriendlyMatch = isFriendlyMatch,
                                       .TrackerId = std::move(trackerId),
                                       .Participants = std::move(participants)};
  SetMainMenuDataToEmpty();
}

void SceneManager::SetMainMenuPrerequisite(bool isWin, int prizeCoin, int wonTrophy, int prizeXp, int roomId,
                                           int prizeChip) {
  // The finished flag is set for a defeat too: it tells a played match from the default record,
  // while `IsGameWinned` holds the result.
  _handOver.GameSceneToMainMenuData = {.IsGameWinned = isWin,
                                       .PrizeCoin = prizeCoin,
                                       .WonTrophy = wonTrophy,
                                       .PrizeXP = prizeXp,
                                       .PlayedRoomId = roomId,
                                       .PrizeChip = prizeChip,
                                       .MatchFinishedSuccessfully = true};
}

}  // namespace zelmora::core
