#pragma once

#include <optional>
#include <vector>

#include "backend/api/client_api_service.h"
#include "core/signals/play_request.h"
#include "localization/localization_keys.h"
#include "menu/play/match_hand_over.h"
#include "menu/scene/menu_balances.h"
#include "realtime/calls/server_services.h"
#include "realtime/events/event_socket_services.h"
#include "realtime/matchmaking/matchmaking_manager.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::menu {

/// The participants of a single-player room as the tables take them. Unreadable details count as empty.
[[nodiscard]] std::vector<records::MatchParticipant> ConvertParticipants(
    const std::vector<records::MatchParticipantInfo>& participants);

/// What starting a match and rejoining one have in common.
class PlayFlow : public Owner {
 protected:
  using RoomAnswer = realtime::Result<realtime::SinglePlayerHokmRoomResponseDto>;

  static inline const QString FailedOperation = localization::LocalizationKeys::Alert::FailedOperation;
  /// How long a wait for a table lasts before the player may give it up.
  static constexpr auto TableWaitCancelDelay = 10s;

  /// The services that both flows use; the socket's may be absent until the start-up has made them.
  void TakeServices(session::InitDataStore& initData, backend::ClientApiService& api,
                    realtime::EventSocketServices* eventSocket, realtime::ServerServices* calls,
                    realtime::MatchmakingManager* matchmaking, ui::IDialogManager& dialogManager,
                    ui::ITouchBlock& touchBlock, MenuBalances& balances, MatchHandOver& handOver);

  /// Takes the place of the current dialog.
  Task<> ShowMessage(const QString& localizationKey);
  /// Logs the reason and tells the player that it did not work.
  void Fail(const QString& reason);

  /// The lobby's room of that id and kind, or of any kind when none is given.
  [[nodiscard]] std::optional<records::RoomsDTO> GetRoomData(int roomId, std::optional<core::SessionKind> kind) const;
  /// When it is false the player has been told.
  Task<bool> CanUseEventSocket();
  /// Throws when the socket's calls have not been set up.
  [[nodiscard]] realtime::ServerServices& SocketCalls() const;
  /// Waits for a single-player room under the touch blocker; none when the player gives up.
  Task<std::optional<RoomAnswer>> AwaitRoom(Task<RoomAnswer> call);
  Task<> HandOver(MatchStart match);
  [[nodiscard]] bool IsOpeningTable() const { return _handOver->IsOpeningTable(); }

  session::InitDataStore* _initData = nullptr;
  backend::ClientApiService* _api = nullptr;
  realtime::EventSocketServices* _eventSocket = nullptr;
  realtime::ServerServices* _calls = nullptr;
  realtime::MatchmakingManager* _matchmaking = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  MenuBalances* _balances = nullptr;
  ui::TouchBlockSession _touchBlockSession;

 private:
  MatchHandOver* _handOver = nullptr;
};

}  // namespace zelmora::menu
