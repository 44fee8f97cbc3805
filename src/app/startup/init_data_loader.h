#pragma once

#include <stdexcept>

#include "app/startup/catalog_updater.h"
#include "backend/api/client_api_service.h"
#include "core/config/multi_build_config.h"
#include "core/region/region_detection.h"
#include "session/segments/player_segmentation_service.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::app {

/// An init-data answer that lacks what the start-up cannot go on without: the player or a level table.
class IncompleteInitData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Fetches the signed-in player's init data, and fills the run-wide stores from it.
class InitDataLoader : public Owner {
 public:
  void Init(core::IMultiBuildConfig& build, core::IRegionDetection& region, session::InitDataStore& store,
            session::Wallet& wallet, session::IPlayerSegmentationStateWriter& segments, CatalogUpdater& catalog);

  /// The request for the signed-in player's data. The player's segments are forgotten until its answer brings them.
  records::GameInitParams PrepareRequest(const backend::ClientApiService& api);
  /// Sends `request` to `api`, fills the stores from the answer and asks `calls` for the coin packages. Fails when the
  /// request does, or when the answer is unusable; nothing of such an answer is kept. The wallet's balances are the
  /// caller's to take from the stored user.
  Task<> Load(records::GameInitParams request, backend::ClientApiService* api, realtime::ServerServices* calls);

 private:
  core::IMultiBuildConfig* _build = nullptr;
  core::IRegionDetection* _region = nullptr;
  session::InitDataStore* _store = nullptr;
  session::Wallet* _wallet = nullptr;
  session::IPlayerSegmentationStateWriter* _segments = nullptr;
  CatalogUpdater* _catalog = nullptr;
};

}  // namespace zelmora::app
