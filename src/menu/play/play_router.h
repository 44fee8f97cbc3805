#pragma once

#include "menu/play/play_flow.h"
#include "menu/play/room_recovery.h"

namespace zelmora::menu {

/// Answers the lobby's play requests and the matchmaking dialogs' signals.
class PlayRouter : public PlayFlow {
 public:
  void Init(session::InitDataStore& initData, backend::ClientApiService& api,
            realtime::EventSocketServices* eventSocket, realtime::ServerServices* calls,
            realtime::MatchmakingManager* matchmaking, ui::IDialogManager& dialogManager, ui::ITouchBlock& touchBlock,
            MenuBalances& balances, MatchHandOver& handOver, const session::Wallet& wallet,
            session::IAnalyticsManager& analyticsManager, RoomRecovery& recovery);

 private:
  void Play(core::PlayRequest request);
  void PlayOnline(int roomId);
  Task<> PlaySinglePlayer(int roomId);
  Task<> CreateSinglePlayerRoom(records::RoomsDTO room);
  /// When it is false the player has been shown the way to the shop.
  bool CanPayEntry(const records::RoomsDTO& room);

  void OnMatchmakingFinishedSuccessfully(const std::vector<records::MatchParticipant>& participants,
                                         const QString& trackerId, const std::optional<records::RoomsDTO>& privateRoom,
                                         bool isRestoring);
  Task<> OnMatchmakingFailed(const QString& localizationKey);
  Task<> CancelMatchMaking(Task<bool> request, ui::DialogType dialog);
  /// Waits a while for the tracker's end, which closes the window, and otherwise closes it.
  Task<> FollowRefusedSearch(ui::DialogType dialog);

  /// How long a window whose cancel was refused waits for its tracker's end: the hand-over's second and the push's way.
  static constexpr auto RefusedCancelPatience = 3s;

  const session::Wallet* _wallet = nullptr;
  session::IAnalyticsManager* _analyticsManager = nullptr;
  RoomRecovery* _recovery = nullptr;
  /// The room of the latest online request.
  int _selectedRoomId = 0;
  /// The server also reports a cancelled search as one that found nobody.
  bool _isCancelling = false;
};

}  // namespace zelmora::menu
