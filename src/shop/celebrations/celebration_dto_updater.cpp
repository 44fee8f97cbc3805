/*
 * Waits for the event socket's listeners, then adds each pushed celebration to the init data and,
 * in the main menu, announces the arrival.
 */
#include "shop/celebrations/celebration_dto_updater.h"

#include "core/scenes/scene_manager.h"
#include "platform/async/wait.h"
#include "platform/scene/stage.h"
#include "realtime/events/event_socket_listeners.h"
#include "realtime/owner/network_startup.h"
#include "session/store/init_data_store.h"

namespace zelmora::shop {

void CelebrationDtoUpdater::Init(realtime::IEventSocketReady& eventSocket, session::InitDataStore& initData) {
  _initData = &initData;
  ListenOnceConnected(&eventSocket);
}

Task<> CelebrationDtoUpdater::ListenOnceConnected(realtime::IEventSocketReady* eventSocket) {
  // Bound to this object's token, so the wait does not outlast its owner.
  auto* listeners = co_await WithCancellation(eventSocket->ListenersOnceConnected(), Token());
  listeners->OnCelebrationDataChanged.Subscribe(this, &CelebrationDtoUpdater::Append);
}

void CelebrationDtoUpdater::Append(const std::vector<records::CelebrateDto>& pushed) {
  // The socket connects before the first init answer, which brings whatever is unclaimed.
  const auto& initData = _initData->GameInitData();
  if (!initData) return;
  // Each record gets a shared pointer of its own, because the queue and the dialogs tell records
  // apart by address.
  for (const auto& record : pushed) initData->CelebrateDtos.push_back(std::make_shared<records::CelebrateDto>(record));
  // In other scenes the records just stay in the list. They are added before the event, because
  // CelebrationHandler reads the list as soon as it hears it.
  if (Stage::Current().ActiveSceneName() == core::SceneManager::GetSceneNames(core::Scenes::MainMenu)) {
    OnNewCelebrateData.Dispatch();
  }
}

}  // namespace zelmora::shop
