#pragma once

namespace zelmora::menu {

enum class HomePageState {
  LegacyTables,  ///< The one carousel of a player without the single-player mode.
  ModeSelector,
  OnlineTables,
  SinglePlayerTables,
};

/// What the home page shows in each state.
namespace HomePageStatePolicy {

constexpr HomePageState GetEntryState(bool hasSinglePlayerMode) {
  return hasSinglePlayerMode ? HomePageState::ModeSelector : HomePageState::LegacyTables;
}
constexpr bool ShowsModeSelector(HomePageState state) {
  return state == HomePageState::ModeSelector;
}
constexpr bool ShowsTables(HomePageState state) {
  return !ShowsModeSelector(state);
}
/// The header offers the way back in place of the settings.
constexpr bool UsesOnlineHeader(HomePageState state) {
  return state == HomePageState::OnlineTables || state == HomePageState::SinglePlayerTables;
}
constexpr bool ShowsLandingShortcuts(HomePageState state) {
  return !UsesOnlineHeader(state);
}

}  // namespace HomePageStatePolicy

}  // namespace zelmora::menu
