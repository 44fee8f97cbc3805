#pragma once

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "liveops/events/control/live_ops_type_controller.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"

namespace zelmora::liveops {

/// Keeps the menu's picture of the server's timed events: one controller for each kind, refreshed when an event ends,
/// may be joined again, or is pushed about. It ends with the menu's scene.
class LiveOpsController final : public Owner {
 public:
  void Init(realtime::EventSocketServices& socket, realtime::ServerServices& calls, session::Wallet& wallet,
            session::InitDataStore& initData, const LiveOpsConfig& config, const LiveOpsButtonFactory& buttonFactory,
            ui::IDialogManager& dialogs, ui::IMainMenuHeader& header, ui::ITouchBlock& touchBlock,
            ui::ISplashManager& splash, ui::IPagesManager& pages);

  /// Starts a refresh. While one runs, any number of calls add one more pass, and all end after the last.
  Task<> GetLiveOpsData();
  /// Opens the start dialog of the first kind of race, if the player could join it now.
  Task<bool> TryAutoOpenAceBoardAsync();
  /// Joins a kind's event. `fee` has left the wallet already, and comes back if the player is surely not in.
  Task<> JoinAsync(int type, int fee);
  void ClaimLiveOps(int type);
  /// The buttons go and nothing is heard any more, until the menu is entered again.
  void Dispose();
  void DisableLiveOps(const QString& reason);

  [[nodiscard]] bool IsAnyViewDialogOpen() const { return GetControllerWithOpenView() != nullptr; }
  [[nodiscard]] LiveOpsTypeController* GetControllerWithOpenView() const;
  [[nodiscard]] realtime::ServerServices& Calls() const { return *_calls; }
  [[nodiscard]] const QString& UserId() const { return _userId; }

 private:
  using Events = std::vector<records::ActiveLiveOpsDTO>;
  using Timers = std::map<int, CancellationSource>;

  Task<> RefreshLiveOpsDataAsync(TaskSource<> completion);
  Task<> RefreshLiveOpsDataOnceAsync();
  void ShowEvent(const records::ActiveLiveOpsDTO& event);
  [[nodiscard]] LiveOpsTypeController* ControllerOf(int type) const;
  void TearDownAllBut(const Events& kept);
  void TearDownType(int type);
  void ClearState();

  Task<> RunExpiryTimer(records::ActiveLiveOpsDTO event);
  void ScheduleRejoinTimers(const Events& events);
  Task<> RunRejoinTimer(int type, DateTime rejoinTime);
  void CloseStartDialogOf(int type) const;

  Task<> Join(int type, int fee, CancellationToken cancel);
  void ShowJoinFailed(int refund);
  void OnLiveOpsLiveDataReceived(const records::LiveOpsLiveData& packet);
  void RefundExpiredSearch(const records::LiveOpsRefundData& refund);
  Task<> OnUserConnected();

  realtime::EventSocketServices* _socket = nullptr;
  realtime::ServerServices* _calls = nullptr;
  session::Wallet* _wallet = nullptr;
  LiveOpsServices _services;
  QString _userId;

  std::map<int, Owned<LiveOpsTypeController>> _controllers;
  Timers _expiryTimersByType;
  Timers _rejoinTimersByType;
  /// The kind, id and end of each ended event that has had its one extra pass.
  std::set<std::tuple<int, int, DateTime>> _recheckedEvents;
  /// Set while a refresh runs.
  std::optional<TaskSource<>> _refreshCompletion;
  bool _refreshRequested = false;
  bool _disposed = false;
};

}  // namespace zelmora::liveops
