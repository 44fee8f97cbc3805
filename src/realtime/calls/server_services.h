#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/async/async_lock.h"
#include "platform/async/task.h"
#include "realtime/calls/call_records.h"
#include "realtime/calls/result.h"
#include "records/catalog.h"
#include "records/celebration.h"
#include "records/leaderboard.h"
#include "records/live_ops.h"
#include "records/purchase.h"
#include "records/tutorial.h"
#include "records/user.h"

namespace zelmora::realtime {

class EventSocketServices;

/// The request/answer calls that ride on the event socket. A call never throws for a network reason. One call of each
/// method is on the wire at a time; a second waits its turn, within its own time-out.
class ServerServices final : public Owner {
 public:
  static constexpr Duration DefaultTimeout = 10'000ms;

  /// Without a socket, every call answers "EventSocketNotConnected". `timeout` applies to each call.
  explicit ServerServices(EventSocketServices* eventSocket, Duration timeout = DefaultTimeout);

  Task<Result<records::LLBDTO>> GetUserLLBRanking();
  Task<Result<records::ClaimRewardResponseDTO>> ClaimReward();
  Task<Result<records::ClaimResult>> ClaimCelebration(const ClaimCelebrationRequest& prizeGroup);

  Task<Result<std::vector<records::StoreItemDto>>> GetPackages(const QString& userId);
  Task<Result<records::PurchaseResult>> VerifyPurchase(const records::IAPBuyRequest& purchase);

  Task<Result<std::vector<records::ActiveLiveOpsDTO>>> GetActiveLiveOps(const QString& userId);
  Task<Result<records::LiveOpsDTO>> GetLiveOps(int liveOpsId);
  Task<Result<records::JoinLiveOpsRespondDTO>> JoinLiveOps(int liveOpsId);
  Task<Result<std::vector<records::LiveOpsPrize>>> ClaimLiveOpsPrize(int liveOpsId);

  Task<Result<records::FCMTokenData>> UpdateFCMTokenService(const QString& pushToken);
  Task<Result<records::TutorialDialogStepData>> UpdateTutorialDialogStep(records::TutorialDialogPageStep step,
                                                                         records::TutorialAction action);

  Task<Result<SinglePlayerHokmRoomResponseDto>> CreateOfflineGameMode(int roomId);
  Task<Result<SinglePlayerHokmRoomResponseDto>> ResumeOfflineHokmRoomDTO(const QString& userId);

 private:
  /// Takes the data of an answer, and throws `JsonError` when it does not fit.
  using DataReader = std::function<void(const JsonValue&)>;

  /// The call that is on the wire.
  struct PendingCall {
    DataReader ReadData;
    TaskSource<QString> Error;
  };

  /// The calls of one method.
  struct Line {
    AsyncLock Turn;
    std::weak_ptr<PendingCall> Pending;
  };

  template <class T>
  Task<Result<T>> Send(ServiceType service, MethodType method, JsonValue data);
  /// Answers the call's error text.
  Task<QString> Exchange(SocketPacketRequestDTO request, DataReader readData);
  void DataReceived(const QString& message);

  Ref<EventSocketServices> _eventSocket;
  Duration _timeout;
  std::map<MethodType, Line> _lines;
};

}  // namespace zelmora::realtime
