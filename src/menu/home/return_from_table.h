#pragma once

#include "core/scenes/scene_manager.h"

namespace zelmora::menu {

[[nodiscard]] inline bool CameFromTable(const core::SceneManager& scenes) {
  return scenes.GetPreviousScene() == core::Scenes::Game || scenes.GetPreviousScene() == core::Scenes::GoFish;
}

/// How the match that the player comes from was set up; null when the menu was not entered from a table.
[[nodiscard]] inline const core::MainMenuToGameSceneData* MatchJustLeft(const core::SceneManager& scenes) {
  const auto& match = scenes.SceneChangeDataContainer().MainMenuToGameSceneData;
  return CameFromTable(scenes) && match ? &*match : nullptr;
}

}  // namespace zelmora::menu
