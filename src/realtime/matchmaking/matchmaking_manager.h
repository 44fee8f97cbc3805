#pragma once

#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "records/friends.h"
#include "records/matchmaking.h"

namespace zelmora::backend {
class ApiServices;
}

namespace zelmora::realtime {

class EventSocketServices;

/// A private room that was created or joined.
struct PwfMatchMakingResponse {
  QString MatchToken;
  QString TrackerId;
  DateTime ExpireAtUtc;
  std::optional<records::RoomsDTO> RoomDto;
};

/// Finds the other players: it asks the backend for a tracker and follows that tracker's pushes. Only the latest
/// request counts, and the end of its search drops every subscriber of the three events.
class MatchmakingManager final : public Owner {
 public:
  static constexpr Duration HandOverDelay = 1000ms;

  /// Both must outlive the manager.
  MatchmakingManager(backend::ApiServices& apiService, EventSocketServices& eventSocket);

  /// The participants, own user first, and the tracker id. Both are empty when the search ended without a match.
  Event<std::vector<records::MatchParticipant>, QString> OnTrackerEnd;
  /// Each participant of each push, own user first, so the same ones come again.
  Event<records::MatchParticipant> OnNewParticipantJoinedTheMatch;
  /// Never raised: the server reports who is there, not who has gone.
  Event<records::MatchParticipant> OnOldParticipantLeftTheMatch;

  /// Answers the tracker id. The backend's failures pass through, here and below.
  Task<QString> RequestMatch(int roomId);
  Task<PwfMatchMakingResponse> RequestFriendlyMatch(std::vector<QString> invitedUsers, int rounds);
  Task<PwfMatchMakingResponse> JoinFriendlyMatch(QString matchToken);
  /// True from the push that says the latest search has found its table until its players are handed on. The server has
  /// seated the player by then, whatever the search's window still shows.
  [[nodiscard]] bool HasFoundTable() const { return _hasFoundTable; }
  void Dispose();

 private:
  template <class Answer>
  Task<Answer> Search(Task<Answer> request);
  void Follow(const QString& trackerId);
  void OnPush(const records::MatchMakingTracker& tracker);
  Task<> HandleTracker(records::MatchMakingTracker tracker);

  backend::ApiServices& _apiService;
  EventSocketServices& _eventSocket;
  /// Cancelled while no search runs.
  CancellationSource _search;
  /// None until the latest request has been answered.
  std::optional<QString> _trackerId;
  std::vector<records::MatchMakingTracker> _earlyPushes;
  bool _hasFoundTable = false;
};

}  // namespace zelmora::realtime
