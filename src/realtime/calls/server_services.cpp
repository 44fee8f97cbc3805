/*
 * Turns typed calls into socket messages and pairs the answers with their callers. Send wraps
 * Exchange, which queues calls of the same method, sends one and waits; DataReceived finds the
 * waiting call by the answer's method, fills in its data and then wakes it. Failures come back as
 * error texts in the Result, and one time limit covers both the queue and the answer.
 */
#include "realtime/calls/server_services.h"

#include <QCoreApplication>

#include "platform/async/wait.h"
#include "platform/json/json.h"
#include "realtime/events/event_socket_services.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {
namespace {

/// The server may wrap an answer's JSON in a string.
JsonValue Unwrapped(const JsonValue& data) {
  // A text has to hold JSON itself: the text {"groupId": 7} becomes an object with that field, and
  // a blank one an empty value. Data that is not a text passes through unchanged.
  if (!data.IsText()) return data;
  const QString text = data.AsText();
  return text.trimmed().isEmpty() ? JsonValue() : JsonValue::Parse(text);
}

}  // namespace

ServerServices::ServerServices(EventSocketServices* eventSocket, Duration timeout)
    : _eventSocket(eventSocket), _timeout(timeout) {
  if (eventSocket) eventSocket->OnApiDataRecieved.Subscribe(this, &ServerServices::DataReceived);
}

template <class T>
Task<Result<T>> ServerServices::Send(ServiceType service, MethodType method, JsonValue data) {
  Result<T> result;
  // The reader may write to `result` by reference because this coroutine keeps it alive while it
  // awaits Exchange. It runs whether or not the answer carries an error, so both fields can be
  // set.
  result.Error = co_await Exchange({service, method, std::move(data)}, [&result](const JsonValue& answer) {
    result.Data = FromJson<std::optional<T>>(answer);
  });
  co_return result;
}

Task<Result<records::LLBDTO>> ServerServices::GetUserLLBRanking() {
  return Send<records::LLBDTO>(ServiceType::LocalLeaderBoard, MethodType::GetUserLLBRanking, ToJsonValue(u""_s));
}

Task<Result<records::ClaimRewardResponseDTO>> ServerServices::ClaimReward() {
  return Send<records::ClaimRewardResponseDTO>(ServiceType::LocalLeaderBoard, MethodType::ClaimLLBReward,
                                               ToJsonValue(u""_s));
}

Task<Result<records::ClaimResult>> ServerServices::ClaimCelebration(const ClaimCelebrationRequest& prizeGroup) {
  return Send<records::ClaimResult>(ServiceType::CelebrationSystem, MethodType::ClaimCelebrationByGroupId,
                                    ToJsonValue(prizeGroup));
}

Task<Result<std::vector<records::StoreItemDto>>> ServerServices::GetPackages(const QString& userId) {
  return Send<std::vector<records::StoreItemDto>>(ServiceType::StoreService, MethodType::GetStorePackages,
                                                  ToJsonValue(userId));
}

Task<Result<records::PurchaseResult>> ServerServices::VerifyPurchase(const records::IAPBuyRequest& purchase) {
  return Send<records::PurchaseResult>(ServiceType::StoreService, MethodType::BuyStorePackage, ToJsonValue(purchase));
}

Task<Result<std::vector<records::ActiveLiveOpsDTO>>> ServerServices::GetActiveLiveOps(const QString& userId) {
  return Send<std::vector<records::ActiveLiveOpsDTO>>(ServiceType::LiveOpsService, MethodType::GetActiveLiveOps,
                                                      ToJsonValue(userId));
}

Task<Result<records::LiveOpsDTO>> ServerServices::GetLiveOps(int liveOpsId) {
  return Send<records::LiveOpsDTO>(ServiceType::LiveOpsService, MethodType::GetLiveOpsData, ToJsonValue(liveOpsId));
}

// Calls queue by method, not by service or id: two joins take turns even for different events,
// while a join and a claim can be under way together.
Task<Result<records::JoinLiveOpsRespondDTO>> ServerServices::JoinLiveOps(int liveOpsId) {
  return Send<records::JoinLiveOpsRespondDTO>(ServiceType::LiveOpsService, MethodType::JoinLiveOps,
                                              ToJsonValue(liveOpsId));
}

Task<Result<std::vector<records::LiveOpsPrize>>> ServerServices::ClaimLiveOpsPrize(int liveOpsId) {
  return Send<std::vector<records::LiveOpsPrize>>(ServiceType::LiveOpsService, MethodType::ClaimLiveOpsPrize,
                                                  ToJsonValue(liveOpsId));
}

Task<Result<records::FCMTokenData>> ServerServices::UpdateFCMTokenService(const QString& pushToken) {
  return Send<records::FCMTokenData>(ServiceType::FCMTokenService, MethodType::UpdateFCMToken, ToJsonValue(pushToken));
}

Task<Result<records::TutorialDialogStepData>> ServerServices::UpdateTutorialDialogStep(
    records::TutorialDialogPageStep step, records::TutorialAction action) {
  // The same record type is sent and expected back, so the answer can be read as the step that the
  // server reports.
  const records::TutorialDialogStepData data{
      .AppVersion = QCoreApplication::applicationVersion(), .Action = action, .Step = step};
  return Send<records::TutorialDialogStepData>(ServiceType::TutorialAnalytic, MethodType::LogTutorialAnalytic,
                                               ToJsonValue(data));
}

Task<Result<SinglePlayerHokmRoomResponseDto>> ServerServices::CreateOfflineGameMode(int roomId) {
  return Send<SinglePlayerHokmRoomResponseDto>(ServiceType::SinglePlayer, MethodType::CreateSinglePlayerHokmRoom,
                                               ToJsonValue(roomId));
}

Task<Result<SinglePlayerHokmRoomResponseDto>> ServerServices::ResumeOfflineHokmRoomDTO(const QString& userId) {
  return Send<SinglePlayerHokmRoomResponseDto>(ServiceType::SinglePlayer, MethodType::ResumeSinglePlayerHokmRoom,
                                               ToJsonValue(userId));
}

// Returns an empty text on success, else the server's error or a local one. `readData` has then
// already run if an answer came in time.
Task<QString> ServerServices::Exchange(SocketPacketRequestDTO request, DataReader readData) {
  if (!_eventSocket || !co_await _eventSocket->CanSendRequest()) co_return EventSocketNotConnectedError.toString();

  // The limit starts once the socket can send, so waiting for that is not counted. With a limit of
  // 10 s, a call that queues for 4 s has 6 s left for its answer.
  const Duration deadline = Clock::Current().Elapsed() + _timeout;
  const Task<> timeUp = Delay(_timeout);
  Line& line = _lines[request.Method];
  // The guard stays inside this task, so the turn lasts until Exchange returns and the next call
  // of the method cannot replace `Pending` before that.
  const Task<AsyncLock::Guard> turn = line.Turn.Acquire();
  co_await WhenAny(turn, timeUp);
  // A turn that comes with no time left is not used: the server would act on a call that is reported as failed.
  if (Clock::Current().Elapsed() >= deadline) co_return TimeOutError.toString();

  const auto call = std::make_shared<PendingCall>(PendingCall{.ReadData = std::move(readData)});
  const Task<QString> error = call->Error.GetTask();
  // The line only refers to the call, which this coroutine owns. When a failed send returns early,
  // the reference expires by itself.
  line.Pending = call;
  // The socket is tested again because the coroutine may have been suspended since the first test.
  if (!_eventSocket || !_eventSocket->Send(ToJsonText(request))) co_return EventSocketNotConnectedError.toString();

  co_await WhenAny(error, timeUp);
  // From here on a late or repeated answer finds no call, even while this one still waits for the
  // next frame.
  line.Pending.reset();
  // Asks about the answer and not the timer, so an answer that arrives together with the time
  // limit still counts.
  if (!error.IsDone()) co_return TimeOutError.toString();
  // The answer came in the middle of the socket's work. The caller gets it in a frame, after the pushes before it.
  co_await NextFrame();
  co_return error.Result();
}

void ServerServices::DataReceived(const QString& message) {
  try {
    const auto answer = FromJson<SocketPacketRespondDTO>(message);
    const auto line = _lines.find(answer.Type);
    // Looked up with find, so that an answer nobody asked for adds no line.
    const auto call = line == _lines.end() ? nullptr : line->second.Pending.lock();
    if (!call) {
      qCInfo(NetworkLog, "You didn't add callback for this response : %d", static_cast<int>(answer.Type));
      return;
    }
    // Without the data, which may hold a receipt or a token.
    qCDebug(NetworkLog, "Socket Respond => Type : %d", static_cast<int>(answer.Type));
    // The data goes in before the error, because setting the error is what completes the wait. If
    // the data cannot be read, the exception skips that step and the caller ends with the time-out
    // error.
    call->ReadData(Unwrapped(answer.Data));
    call->Error.SetResult(answer.Error);
  } catch (const JsonError& error) {
    qCWarning(NetworkLog, "An answer was dropped: %s", error.what());
  }
}

}  // namespace zelmora::realtime
