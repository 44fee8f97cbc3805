#include "hokm/table/scene/game_scene_installer.h"

#include "platform/scene/templates.h"

namespace zelmora::hokm {

void GameSceneInstaller::InstallBindings(Scope& scope) {
  const auto initData = scope.Get<session::InitDataStore>().GameInitData();
  scope.Bind<records::UserDto>(initData->User);
  scope.Bind<records::GameInitDataVM>(initData);
  scope.Make<HokmAnimationTimingProvider>(initData->HokmAnimationSettings);
  scope.Make<Seats>(_playerControllers.cbegin(), _playerControllers.cend());
  scope.Make<TableDialogs>();
  scope.Bind<ITableView>(*_uiController);
  scope.Bind<ui::ITouchBlock>(*_touchBlock);
}

// The races lie above the table, so their counter is known only by name.
void GameSceneInstaller::Start() {
  Instantiate(u"RaceCounter"_s, _raceCounterPlace);
}

}  // namespace zelmora::hokm
