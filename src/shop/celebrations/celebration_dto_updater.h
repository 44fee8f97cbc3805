#pragma once

#include "realtime/owner/network_startup.h"
#include "session/store/init_data_store.h"

namespace zelmora::shop {

/// Adds the celebrations that the server pushes to the init data, in whatever scene. It lives for the whole run.
class CelebrationDtoUpdater : public Owner {
 public:
  void Init(realtime::IEventSocketReady& eventSocket, session::InitDataStore& initData);

  /// Records have arrived while the main menu is the active scene.
  Event<> OnNewCelebrateData;

 private:
  Task<> ListenOnceConnected(realtime::IEventSocketReady* eventSocket);
  void Append(const std::vector<records::CelebrateDto>& pushed);

  session::InitDataStore* _initData = nullptr;
};

}  // namespace zelmora::shop
