#pragma once

#include "realtime/owner/network_installer.h"
#include "records/init_data.h"

namespace zelmora::app {

/// Stores the catalogue of an init answer and fetches its coin packages. It lives for the run, since the menu may open
/// before the packages have come.
class CatalogUpdater : public Owner {
 public:
  void Init(realtime::NetworkInstaller& network) { _network = &network; }

  /// An answer without a catalogue gets the stored one. The catalogue is stored before this returns.
  void HandleCatalog(records::GameInitDataVM& answer);

 private:
  Task<> FetchPackages(std::shared_ptr<records::CatalogPackageVM> catalog);

  realtime::NetworkInstaller* _network = nullptr;
};

}  // namespace zelmora::app
