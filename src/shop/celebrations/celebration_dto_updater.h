#pragma once

#include <vector>

#include "platform/async/event.h"
#include "platform/async/owner.h"
#include "platform/async/task.h"

namespace zelmora::records {
struct CelebrateDto;
}  // namespace zelmora::records

namespace zelmora::realtime {
class IEventSocketReady;
}  // namespace zelmora::realtime

namespace zelmora::session {
class InitDataStore;
}  // namespace zelmora::session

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
