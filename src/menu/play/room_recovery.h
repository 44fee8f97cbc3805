#pragma once

#include "core/prefs/recover_room_data.h"
#include "menu/play/play_flow.h"

namespace zelmora::menu {

/// Brings the player back to a match that was left while it ran. A stored record is deleted only when its room is known
/// to be over, or the player gives it up.
class RoomRecovery : public PlayFlow {
 public:
  void Init(session::InitDataStore& initData, backend::ClientApiService& api,
            realtime::EventSocketServices* eventSocket, realtime::ServerServices* calls,
            realtime::MatchmakingManager* matchmaking, ui::IDialogManager& dialogManager, ui::ITouchBlock& touchBlock,
            MenuBalances& balances, MatchHandOver& handOver) {
    TakeServices(initData, api, eventSocket, calls, matchmaking, dialogManager, touchBlock, balances, handOver);
  }

  /// Checks both stored rooms and offers the online one. True when the player is on the way back to it.
  Task<bool> HandleRoomRecovery();
  /// Offers an unfinished single-player game. False when there is none or the player wants a new one.
  Task<bool> OfferSinglePlayerRoom();

 private:
  enum class Status { Running, Over, OverAndReported };

  /// A random or private search is running, also beneath another dialog, or its table is on the way.
  [[nodiscard]] bool IsSearchingForMatch() const;
  [[nodiscard]] bool IsLocallyValid(const std::optional<core::RecoverRoomData>& record, core::SessionKind kind) const;
  /// Throws when the server cannot be asked.
  Task<Status> CheckRecoveryStatus(core::SessionKind kind);
  /// None when the dialog was closed without an answer.
  Task<std::optional<bool>> Ask(ui::DialogType dialog);
  Task<bool> RejoinOnlineRoom();
  Task<> ResumeSinglePlayerRoom();
  void GiveUpSinglePlayerRoom();

  void RecoverUnfinishedRoom(const core::RecoverRoomData& record, core::SessionKind kind);
  void OnConnectToPreviousRoom(const core::RecoverRoomData& record, core::SessionKind kind);
  void OnRoomNotFound(core::SessionKind kind);
  /// Stops listening to the rejoin's terminal and gives it up.
  Owned<hokm::RoomTerminal> ReleaseTerminal();

  bool _singlePlayerStatusChecked = false;
  Owned<hokm::RoomTerminal> _terminal;
  std::vector<Subscription> _terminalEvents;
};

}  // namespace zelmora::menu
