#pragma once

#include "realtime/calls/server_services.h"
#include "records/init_data.h"

namespace zelmora::app {

/// Stores the catalogue of an init answer and fetches its coin packages. It lives for the run, since the menu may open
/// before the packages have come.
class CatalogUpdater : public Owner {
 public:
  /// An answer without a catalogue gets the stored one. The catalogue is stored before this returns; its coin
  /// packages follow from `calls`, for the player `userId`.
  void HandleCatalog(records::GameInitDataVM& answer, realtime::ServerServices& calls, const QString& userId);

 private:
  Task<> FetchPackages(std::shared_ptr<records::CatalogPackageVM> catalog, realtime::ServerServices* calls,
                       QString userId);
};

}  // namespace zelmora::app
