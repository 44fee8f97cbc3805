/*
 * Turns the server's list of timed events into one controller for each kind. A refresh fetches the
 * list, filters it, tears down the kinds that are gone, schedules the rejoin times, and then
 * creates or updates a controller for each event left. Timers, reconnects and pushes for a kind
 * without a controller go through GetLiveOpsData, which folds overlapping requests into the
 * running refresh. A kind can be torn down during an await, so its controller is looked up by kind
 * again afterwards. Init has to come first, and Dispose is final for the object.
 */
#include "liveops/events/control/live_ops_controller.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "core/log/logger.h"
#include "core/time/time_handler.h"
#include "liveops/events/control/live_ops_race_controller.h"
#include "platform/json/json.h"
#include "session/store/init_data_store.h"

namespace zelmora::liveops {

namespace {

using records::ActiveLiveOpsDTO;

constexpr auto RefundReason = "LiveOpsRefund"_L1;

Duration RemainTimeToEnd(const ActiveLiveOpsDTO& event) {
  return std::chrono::ceil<Duration>(event.EndDate + TimerMargin - core::TimeHandler::UtcNow());
}

bool IsReachedEndTime(const ActiveLiveOpsDTO& event) {
  return RemainTimeToEnd(event) <= 0s;
}

bool HasKind(const std::vector<ActiveLiveOpsDTO>& events, int type) {
  return std::ranges::find(events, type, &ActiveLiveOpsDTO::Type) != events.end();
}

/// The newest instance of each kind, newest first, without those that end before the player may join again.
std::vector<ActiveLiveOpsDTO> EventsToShow(std::vector<ActiveLiveOpsDTO> listed) {
  // With the highest ID first, the first event met of a kind is its newest. Of IDs 9 and 12 of one
  // kind, 12 is kept and 9 is passed over; if 12 fails the test below, 9 can take its place.
  std::ranges::stable_sort(listed, std::greater(), &ActiveLiveOpsDTO::ID);
  std::vector<ActiveLiveOpsDTO> shown;
  for (auto& event : listed) {
    // EndDate is in UTC and RejoinTime in the events' zone, so the offset has to be added before
    // the two can be compared. An event that ends exactly at the rejoin time is left out too.
    if (!event.CanJoinToAny && event.EndDate + records::LiveOpsZoneOffset <= event.RejoinTime) {
      core::Logger::Log(Format(u"[LiveOps] Skipping Type={0}, ID={1} (EndDate <= RejoinTime)", event.Type, event.ID));
    } else if (!HasKind(shown, event.Type)) {
      shown.push_back(std::move(event));
    }
  }
  return shown;
}

void StopTimer(std::map<int, CancellationSource>& timers, int type) {
  if (const auto timer = timers.extract(type)) timer.mapped().Cancel();
}

/// A copy of the keys, for a loop that removes entries.
template <class Value>
std::vector<int> KindsIn(const std::map<int, Value>& byKind) {
  const auto kinds = std::views::keys(byKind);
  return {kinds.begin(), kinds.end()};
}

}  // namespace

// The services are kept as pointers and must outlive this object, and the user must be loaded,
// since the id is read here. No list is requested yet; that waits for OnConnect or a call to
// GetLiveOpsData.
void LiveOpsController::Init(realtime::EventSocketServices& socket, realtime::ServerServices& calls,
                             session::Wallet& wallet, session::InitDataStore& initData, const LiveOpsConfig& config,
                             const LiveOpsButtonFactory& buttonFactory, ui::IDialogManager& dialogs,
                             ui::IMainMenuHeader& header, ui::ITouchBlock& touchBlock, ui::ISplashManager& splash,
                             ui::IPagesManager& pages) {
  _socket = &socket;
  _calls = &calls;
  _wallet = &wallet;
  _userId = initData.User()->user_id;
  _services = {.Config = &config,
               .ButtonFactory = &buttonFactory,
               .DialogManager = &dialogs,
               .MainMenuHeader = &header,
               .TouchBlock = &touchBlock,
               .SplashManager = &splash,
               .PagesManager = &pages};

  auto& pushes = socket.EventListeners;
  pushes.OnLiveOpsLiveDataReceived.Subscribe(this, &LiveOpsController::OnLiveOpsLiveDataReceived);
  socket.OnDisconnect.Subscribe(this, [] { core::Logger::Log(u"User Disconnected"_s); });
  socket.OnConnect.Subscribe(this, [this] { OnUserConnected(); });
  pushes.OnLiveOpsRefundDataReceived.Subscribe(this, &LiveOpsController::RefundExpiredSearch);
}

void LiveOpsController::Dispose() {
  if (std::exchange(_disposed, true)) return;
  // A refresh may be waiting for its answer right now; without the flag it ends after that pass
  // instead of starting another.
  _refreshRequested = false;
  _socket->EventListeners.OnLiveOpsLiveDataReceived.Unsubscribe(this);
  _socket->EventListeners.OnLiveOpsRefundDataReceived.Unsubscribe(this);
  _socket->OnDisconnect.Unsubscribe(this);
  _socket->OnConnect.Unsubscribe(this);
  ClearState();
}

Task<> LiveOpsController::GetLiveOpsData() {
  if (_disposed) return {};
  if (_refreshCompletion) {
    // The running pass may have asked the server before the caller's reason arose, so its answer
    // is not enough and one more pass follows.
    _refreshRequested = true;
    return _refreshCompletion->GetTask();
  }
  // Set before the refresh starts, so that a request made during its first steps joins it. The
  // local copy is needed because the refresh clears the member when it ends, which may be before
  // the return below.
  const TaskSource<> completion = _refreshCompletion.emplace();
  RefreshLiveOpsDataAsync(completion);
  return completion.GetTask();
}

Task<> LiveOpsController::RefreshLiveOpsDataAsync(TaskSource<> completion) {
  std::exception_ptr failure;
  try {
    do {
      _refreshRequested = false;
      co_await RefreshLiveOpsDataOnceAsync();
    } while (_refreshRequested);
  } catch (...) {
    failure = std::current_exception();
  }
  // Before the waiters resume, since one of them may ask for the next refresh.
  _refreshCompletion.reset();
  failure ? completion.SetException(failure) : completion.SetResult();
}

Task<> LiveOpsController::RefreshLiveOpsDataOnceAsync() {
  const auto answer = co_await WithCancellation(Calls().GetActiveLiveOps(_userId), Token());
  // Dispose may have run during the call, and going on would build the controllers and buttons
  // anew.
  if (_disposed) co_return;
  if (answer.HasError()) {
    core::Logger::Log(u"GetActiveLiveOps failed: "_s + answer.Error);
    co_return ClearState();
  }
  if (!answer.Data || answer.Data->empty()) {
    core::Logger::Log(u"[LiveOps] No active LiveOps from server. Tearing down existing types."_s);
    co_return TearDownAllBut({});
  }

  const Events shown = EventsToShow(*answer.Data);
  TearDownAllBut(shown);
  // After the tear-down, which would stop the timer of an event that is put away only until its rejoin time.
  ScheduleRejoinTimers(*answer.Data);
  if (shown.empty()) core::Logger::Log(u"[LiveOps] No valid LiveOps after EndDate/RejoinTime filter."_s);
  for (const auto& event : shown) ShowEvent(event);
}

// Creates the kind's controller on first sight and otherwise updates it. The details are fetched
// without waiting, so the refresh can end before they arrive.
void LiveOpsController::ShowEvent(const ActiveLiveOpsDTO& event) {
  auto* controller = ControllerOf(event.Type);
  if (!controller) {
    auto made = CreateTypeController(event.Type, *this, _services);
    if (!made) return core::Logger::LogError(Format(u"LiveOps type {0} not supported", event.Type));
    controller = _controllers.emplace(event.Type, std::move(made)).first->second.get();
  }
  controller->EnsureModel(event, IsReachedEndTime(event));
  controller->GetDetailedDto();
  RunExpiryTimer(event);
}

LiveOpsTypeController* LiveOpsController::ControllerOf(int type) const {
  const auto found = _controllers.find(type);
  return found == _controllers.end() ? nullptr : found->second.get();
}

LiveOpsTypeController* LiveOpsController::GetControllerWithOpenView() const {
  const auto found =
      std::ranges::find_if(_controllers, [](const auto& kind) { return kind.second->IsViewDialogOpen(); });
  return found == _controllers.end() ? nullptr : found->second.get();
}

void LiveOpsController::TearDownAllBut(const Events& kept) {
  for (const int type : KindsIn(_controllers)) {
    if (!HasKind(kept, type)) TearDownType(type);
  }
}

void LiveOpsController::TearDownType(int type) {
  StopTimer(_expiryTimersByType, type);
  StopTimer(_rejoinTimersByType, type);
  if (const auto kind = _controllers.extract(type)) Destroy(kind.mapped()->Model().Button);
}

// Rejoin timers need a loop of their own: an event put away until its rejoin time has a timer but
// no controller, so the tear-down by controller does not reach it.
void LiveOpsController::ClearState() {
  TearDownAllBut({});
  for (const int type : KindsIn(_rejoinTimersByType)) StopTimer(_rejoinTimersByType, type);
}

// Takes the event by value, because the wait outlasts the list that the refresh read it from. An
// event that has already ended gets no wait: with a bucket that is running, ended or claimed
// nothing more happens, and otherwise its start dialog closes and one more pass is requested.
Task<> LiveOpsController::RunExpiryTimer(ActiveLiveOpsDTO event) {
  using enum records::BucketState;
  const auto cancel = _expiryTimersByType[event.Type].Renew();
  if (IsReachedEndTime(event)) {
    if (event.BucketState == Running || event.BucketState == End || event.BucketState == Claimed) co_return;
    CloseStartDialogOf(event.Type);
    // The server may go on listing it, and every pass would then ask for another.
    if (_recheckedEvents.emplace(event.Type, event.ID, event.EndDate).second) GetLiveOpsData();
    co_return;
  }
  co_await Delay(RemainTimeToEnd(event), cancel);
  CloseStartDialogOf(event.Type);
  core::Logger::Log(Format(u"[LiveOps] Expiry reached for Type={0}, ID={1}. Refreshing.", event.Type, event.ID));
  co_await GetLiveOpsData();
}

void LiveOpsController::CloseStartDialogOf(int type) const {
  auto* controller = ControllerOf(type);
  if (controller && controller->IsStartDialogOpen()) controller->CloseStartDialog();
}

// Reads the whole list, including events that EventsToShow left out, as those are the ones to
// bring back. Each kind gets one timer, for its earliest time still ahead: of 10:00 and 12:00 it
// waits for 10:00, and the refresh then schedules the next.
void LiveOpsController::ScheduleRejoinTimers(const Events& events) {
  const DateTime now = EventZoneNow();
  std::map<int, DateTime> earliest;
  for (const auto& event : events) {
    if (event.RejoinTime <= now) continue;
    auto& rejoin = earliest.try_emplace(event.Type, event.RejoinTime).first->second;
    rejoin = std::min(rejoin, event.RejoinTime);
  }
  for (const auto& [type, rejoin] : earliest) RunRejoinTimer(type, rejoin);
  for (const int type : KindsIn(_rejoinTimersByType)) {
    if (!HasKind(events, type)) StopTimer(_rejoinTimersByType, type);
  }
}

Task<> LiveOpsController::RunRejoinTimer(int type, DateTime rejoinTime) {
  co_await Delay(std::chrono::ceil<Duration>(rejoinTime + TimerMargin - EventZoneNow()),
                 _rejoinTimersByType[type].Renew());
  core::Logger::Log(Format(u"[LiveOps] Rejoin reached for Type={0}. Refreshing.", type));
  co_await GetLiveOpsData();
  // Looked up only now, since the refresh may have removed or replaced the controller. A start
  // dialog that is still open is opened anew with the fresh data.
  auto* controller = ControllerOf(type);
  if (controller && controller->IsStartDialogOpen()) controller->RefreshAndOpenStart();
}

Task<bool> LiveOpsController::TryAutoOpenAceBoardAsync() {
  auto* race = ControllerOf(RaceKind);
  if (!race || race->IsStartDialogOpen() || race->IsViewDialogOpen()) co_return false;
  const auto& [event, details, button] = race->Model();
  // EndDate is held against UTC, unlike the rejoin times, which are compared with EventZoneNow.
  if (!event.CanJoinToAny || event.JoinState != NotJoined || event.EndDate <= core::TimeHandler::UtcNow())
    co_return false;
  if (!button || button->CurrentState() != LiveOpsButtonState::WantToJoin) co_return false;
  co_await race->OnButtonClickedAsync(LiveOpsButtonState::WantToJoin);
  co_return true;
}

Task<> LiveOpsController::JoinAsync(int type, int fee) {
  co_await _services.TouchBlock->RunAsync(std::bind_front(&LiveOpsController::Join, this, type, fee));
}

Task<> LiveOpsController::Join(int type, int fee, CancellationToken cancel) {
  const auto* controller = ControllerOf(type);
  // No request has gone out yet, so the whole fee can go back.
  if (!controller) co_return ShowJoinFailed(fee);
  const auto answer = co_await WithCancellation(Calls().JoinLiveOps(controller->Model().ActiveDto.ID), cancel);
  if (answer.HasError() || !answer.Data || !answer.Data->Joined) {
    // After a time-out the server may have taken the fee all the same.
    co_return ShowJoinFailed(answer.Error == realtime::TimeOutError ? 0 : fee);
  }
  // The controller may have been torn down during the call, so the earlier pointer must not be
  // used again.
  controller = ControllerOf(type);
  if (controller && controller->Model().Button) controller->Model().Button->UpdateState(LiveOpsButtonState::Searching);
}

// With a refund of 0 the wallet and the splash are left alone, but the player still gets the
// failure dialog.
void LiveOpsController::ShowJoinFailed(int refund) {
  if (refund > 0) {
    _wallet->AddCurrencyValue(session::CurrencyType::Coin, refund, RefundReason);
    _services.SplashManager->StartSplash(ui::SplashTypes::Coin, refund);
  }
  _services.DialogManager->ClearDialogs();
  _services.DialogManager->ShowDialog(ui::DialogType::LiveOpsJoinFailed);
}

void LiveOpsController::ClaimLiveOps(int type) {
  if (auto* controller = ControllerOf(type)) {
    controller->Claim();
    return;
  }
  // A claim for a kind without a controller shuts down the handling of all events, not just of
  // this kind.
  DisableLiveOps(u"Claim live ops type is not available"_s);
}

void LiveOpsController::DisableLiveOps(const QString& reason) {
  core::Logger::Log(reason);
  Dispose();
}

void LiveOpsController::OnLiveOpsLiveDataReceived(const records::LiveOpsLiveData& packet) {
  const auto bucket = TryFromJson<records::LiveOpsLiveBucketStateDTO>(packet.Data);
  if (!bucket) return;
  auto* controller = ControllerOf(bucket->Type);
  // A push for a kind without a controller may mean a new event, which a refresh will pick up.
  controller ? controller->OnLiveDataAsync(*bucket) : GetLiveOpsData();
}

void LiveOpsController::RefundExpiredSearch(const records::LiveOpsRefundData& refund) {
  if (refund.RefundAmount < 1) return;
  // A sum beyond the counter keeps its top, as every balance does.
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, so that the sum cannot overflow before it is clamped: 2147483600 + 100
  // becomes 2147483647. The balance is set from the server's figure rather than added to, so the
  // same push heard twice gives the same balance.
  const auto after =
      std::clamp<qint64>(qint64{refund.UserBeforeCoin} + refund.RefundAmount, Limits::min(), Limits::max());
  _wallet->SetCurrencyValue(session::CurrencyType::Coin, static_cast<int>(after), RefundReason);
  _services.SplashManager->StartSplash(ui::SplashTypes::Coin, refund.RefundAmount);
}

Task<> LiveOpsController::OnUserConnected() {
  core::Logger::Log(u"User connected"_s);
  co_await GetLiveOpsData();
  // Asked after the refresh, which may have removed the kind whose dialog was open.
  if (auto* controller = GetControllerWithOpenView()) co_await controller->RefreshAndOpenViewAsync();
}

}  // namespace zelmora::liveops
