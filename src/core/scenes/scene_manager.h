#pragma once

#include "core/scenes/scene_change_data.h"
#include "platform/async/task.h"

namespace zelmora::core {

class SceneTransitionHandler;

/// A scene's template is its name followed by "Scene".
enum class Scenes { EnvironmentSelection = -1, Intro, MainMenu, Game, GoFish };
ZELMORA_ENUM(Scenes, EnvironmentSelection, Intro, MainMenu, Game, GoFish);

/// Changes scenes, and carries what one hands to the next. It lives for the whole run.
class SceneManager : public Owner {
 public:
  /// Without a cover, scenes change without a transition.
  void Init(SceneTransitionHandler* transition) { _transition = transition; }

  /// A load that may not activate waits for `AllowSceneActivation`, and shows no transition yet.
  Task<> LoadSceneAsync(Scenes scene, bool allowActivation, bool withTransition);
  Task<> AllowSceneActivation(bool active, bool withTransition);

  /// Whether the cover of a change of scene is still on the screen, closing, closed or opening.
  [[nodiscard]] bool IsCovered() const;

  /// The scene that was active when the latest load began.
  Scenes GetPreviousScene() const { return _previousScene; }
  static QString GetSceneNames(Scenes scene);

  const core::SceneChangeDataContainer& SceneChangeDataContainer() const { return _handOver; }
  /// Also forgets the previous match, so that leaving this one cannot show its prize again.
  void SetGameScenePrerequisite(records::RoomsDTO room, int loseTrophy, bool isFriendlyMatch, QString trackerId,
                                std::vector<SeatUserInfo> participants);
  void SetMainMenuPrerequisite(bool isWin, int prizeCoin, int wonTrophy, int prizeXp, int roomId, int prizeChip);
  void SetMainMenuDataToEmpty() { _handOver.GameSceneToMainMenuData = {}; }

  /// A scene has loaded and is not active yet. This is when the dialogs are cleared.
  Event<> SceneReady;

 private:
  SceneTransitionHandler* _transition = nullptr;
  Scenes _previousScene = Scenes::Intro;
  core::SceneChangeDataContainer _handOver;
};

}  // namespace zelmora::core
