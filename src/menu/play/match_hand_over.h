#pragma once

#include <vector>

#include "backend/api/client_api_service.h"
#include "core/scenes/scene_manager.h"
#include "hokm/match/commands/room_terminal.h"
#include "session/analytics/analytics_manager.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::menu {

/// A match that is ready to be played.
struct MatchStart {
  std::vector<records::MatchParticipant> Participants;
  QString TrackerId;
  records::RoomsDTO Room;
  bool IsFriendly = false;
  /// The player has paid for it already and is only coming back.
  bool IsRestoring = false;
  /// The scene changes at once, without being held for `GameSceneOpeningDelay`.
  bool UseDirectSceneTransition = false;
  /// The open connection of a room that is being rejoined.
  Owned<hokm::RoomTerminal> Terminal;
};

/// Takes the player from the menu to a table. It lives for the whole run, since its work ends after the menu has gone.
class MatchHandOver : public Owner {
 public:
  static constexpr auto GameSceneOpeningDelay = 600ms;

  void Init(core::SceneManager& sceneManager, session::InitDataStore& initData, session::Wallet& wallet,
            session::IAnalyticsManager& analyticsManager, backend::ClientApiService& api);

  Task<> HandleMatchProcess(MatchStart match);
  /// A table is on its way, from the start of a hand-over until its scene is shown or the hand-over has failed.
  [[nodiscard]] bool IsOpeningTable() const { return _handOvers > 0; }

 private:
  void ApplyMatchStartData(const MatchStart& match);
  void StartHokmController(const QString& sceneName);

  core::SceneManager* _sceneManager = nullptr;
  session::InitDataStore* _initData = nullptr;
  const session::Wallet* _wallet = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  backend::ClientApiService* _api = nullptr;
  /// The Hokm match whose scene is on its way.
  std::optional<MatchStart> _opening;
  int _handOvers = 0;
};

}  // namespace zelmora::menu
