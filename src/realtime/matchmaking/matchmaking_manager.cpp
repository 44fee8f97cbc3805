/*
 * Turns a backend request into a followed search: the answer gives a tracker id, and pushes with
 * that id become participant and end events. Pushes may overtake the answer, so they are kept
 * until the id is known and then replayed. The search's cancellation token is the shared sign of
 * whether a step still belongs to the current search.
 */
#include "realtime/matchmaking/matchmaking_manager.h"

#include <algorithm>

#include "backend/api/api_services.h"
#include "platform/async/wait.h"
#include "realtime/events/event_socket_services.h"
#include "realtime/transport/execute_on_main_thread.h"

namespace zelmora::realtime {
namespace {

// The overloads let one search template take both kinds of answer, a bare id and a whole match
// record.
QString TrackerIdOf(const QString& trackerId) {
  return trackerId;
}
QString TrackerIdOf(const records::FrindlyMatchInfo& info) {
  return info.TrackerId;
}

PwfMatchMakingResponse ToResponse(const records::FrindlyMatchInfo& info) {
  return {.MatchToken = info.MatchToken,
          .TrackerId = info.TrackerId,
          .ExpireAtUtc = info.ExpiersAtUTC,
          .RoomDto = info.RoomConfig};
}

}  // namespace

MatchmakingManager::MatchmakingManager(backend::ApiServices& apiService, EventSocketServices& eventSocket)
    : _apiService(apiService), _eventSocket(eventSocket) {
  // Starts out cancelled, so pushes that arrive before the first request are ignored.
  _search.Cancel();
  _eventSocket.EventListeners.OnMatchMakingTrakerRecived.Subscribe(this, &MatchmakingManager::OnPush);
}

template <class Answer>
Task<Answer> MatchmakingManager::Search(Task<Answer> request) {
  const CancellationToken search = _search.Renew(Token());
  // Cleared before the request is awaited, because pushes for the new search can arrive during
  // that wait.
  _trackerId.reset();
  _earlyPushes.clear();
  _hasFoundTable = false;
  try {
    Answer answer = co_await request;
    // Queued, so that the caller has its answer before it hears of any push.
    ExecuteOnMainThread(this, [this, search, trackerId = TrackerIdOf(answer)] {
      if (!search.IsCancellationRequested()) Follow(trackerId);
    });
    co_return answer;
  } catch (...) {
    // A request that fails after a newer search has begun must not cancel that newer one.
    if (!search.IsCancellationRequested()) _search.Cancel();
    throw;
  }
}

Task<QString> MatchmakingManager::RequestMatch(int roomId) {
  return Search(_apiService.RequestMatchAsync(roomId));
}

Task<PwfMatchMakingResponse> MatchmakingManager::RequestFriendlyMatch(std::vector<QString> invitedUsers, int rounds) {
  const records::FriendlyMatchRequestConfig config{.Rounds = rounds, .InvitedUsers = std::move(invitedUsers)};
  co_return ToResponse(co_await Search(_apiService.CreateFriendlyMatchAsync(config)));
}

Task<PwfMatchMakingResponse> MatchmakingManager::JoinFriendlyMatch(QString matchToken) {
  co_return ToResponse(co_await Search(_apiService.RequestJoinFriendlyMatchAsync(matchToken)));
}

void MatchmakingManager::Dispose() {
  // The subscribers go, but the manager's own subscription to tracker pushes stays, so it can
  // search again once listeners have subscribed anew.
  _search.Cancel();
  _hasFoundTable = false;
  OnTrackerEnd.Clear();
  OnNewParticipantJoinedTheMatch.Clear();
  OnOldParticipantLeftTheMatch.Clear();
}

void MatchmakingManager::Follow(const QString& trackerId) {
  // The id must be set before the replay, or each push would be stored again. The list is moved
  // out first, so a handler that starts a new search cannot clear it during the loop.
  _trackerId = trackerId;
  for (const auto& tracker : std::exchange(_earlyPushes, {})) OnPush(tracker);
}

void MatchmakingManager::OnPush(const records::MatchMakingTracker& tracker) {
  if (_search.IsCancellationRequested()) return;
  if (!_trackerId) {
    // Whether this push is ours cannot be told yet, so it is kept rather than dropped.
    _earlyPushes.push_back(tracker);
  } else if (tracker.id == *_trackerId) {
    HandleTracker(tracker);
  }
}

// Takes a copy because the coroutine reorders the participants and still needs them after the
// delay.
Task<> MatchmakingManager::HandleTracker(records::MatchMakingTracker tracker) {
  const CancellationToken search = _search.Token();
  const QString ownUserId = _apiService.Broker().UserId();
  // Moves the own user to the front and keeps the others in order: B, own, C becomes own, B, C.
  std::ranges::stable_partition(tracker.participants, [&](const auto& player) { return player.userId == ownUserId; });
  for (const auto& participant : tracker.participants) OnNewParticipantJoinedTheMatch.Dispatch(participant);

  // Tested before the end flag, so a tracker with both set counts as a match.
  if (tracker.matched) {
    _hasFoundTable = true;
    co_await Delay(HandOverDelay, search);
    OnTrackerEnd.Dispatch(tracker.participants, tracker.id);
  } else if (tracker.ended) {
    OnTrackerEnd.Dispatch({}, {});
  } else {
    // Neither matched nor ended: the search goes on and keeps its subscribers.
    co_return;
  }
  // A subscriber may have begun the next search.
  if (!search.IsCancellationRequested()) Dispose();
}

}  // namespace zelmora::realtime
