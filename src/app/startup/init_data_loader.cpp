#include "app/startup/init_data_loader.h"

#include "core/prefs/prefs.h"
#include "session/levels/current_level_calculator.h"
#include "session/levels/level_config_handlers.h"
#include "session/store/init_params.h"

namespace zelmora::app {
namespace {

using LevelTable = std::vector<records::LevelDTO>;

/// While a damaged table is stored, its version would keep the server from ever sending a sound one.
void ForgetIfDamaged(const core::CachedPref<LevelTable>& stored) {
  try {
    if (const auto table = stored.Get()) session::CurrentLevelCalculator::ParseLevelMeta(*table);
  } catch (const JsonError&) {
    stored.Set(nullptr);
  }
}

/// The server leaves out a table whose stored version is current. An empty one is a table like any other.
void CompleteTable(std::optional<LevelTable>& received, const core::CachedPref<LevelTable>& stored) {
  if (!received) {
    const auto kept = stored.Get();
    if (!kept) throw IncompleteInitData("The server sent no level table.");
    received = *kept;
  }
  try {
    session::CurrentLevelCalculator::ParseLevelMeta(*received);
  } catch (const JsonError& broken) {
    throw IncompleteInitData(std::string("The server sent a broken level table: ") + broken.what());
  }
}

}  // namespace

void InitDataLoader::Init(core::IMultiBuildConfig& build, core::IRegionDetection& region, session::InitDataStore& store,
                          session::Wallet& wallet, session::IPlayerSegmentationStateWriter& segments,
                          CatalogUpdater& catalog) {
  _build = &build;
  _region = &region;
  _store = &store;
  _wallet = &wallet;
  _segments = &segments;
  _catalog = &catalog;
}

records::GameInitParams InitDataLoader::PrepareRequest(const backend::ClientApiService& api) {
  ForgetIfDamaged(core::Prefs::TrophyLevelsConfig);
  ForgetIfDamaged(core::Prefs::XpLevelsConfig);
  auto request = session::MakeGameInitParams(api.Broker().UserId(), *_build, _region->Region());
  _segments->Reset();
  return request;
}

Task<> InitDataLoader::Load(records::GameInitParams request, backend::ClientApiService* api,
                            realtime::ServerServices* calls) {
  const QString userId = request.UserId;
  const auto answer = std::make_shared<records::GameInitDataVM>(co_await api->GetGameInitDataAsync(std::move(request)));

  if (!answer->User) throw IncompleteInitData("The server sent no player.");
  CompleteTable(answer->TrophyLeagues, core::Prefs::TrophyLevelsConfig);
  CompleteTable(answer->XpLevels, core::Prefs::XpLevelsConfig);

  _segments->Replace(answer->User->SegmentationTypes);
  _store->Init(_wallet, answer);
  session::TrophyLevelConfigHandler::SetTrophyLevelsConfig(*answer->TrophyLeagues);
  session::XpLevelConfigHandler::SetXpLevelsConfig(*answer->XpLevels);
  _catalog->HandleCatalog(*answer, *calls, userId);
}

}  // namespace zelmora::app
