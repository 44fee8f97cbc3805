/*
 * Decodes a pushed text in two passes and raises one typed event from it. The envelope is read
 * first, its type selects the event, and the inner text is then parsed into the payload that event
 * carries. A JSON error in either pass ends in the same handler, so an unreadable push does not
 * stop the ones after it.
 */
#include "realtime/events/event_socket_listeners.h"

#include "platform/json/json.h"
#include "realtime/transport/network_log.h"

namespace zelmora::realtime {
namespace {

// The payload type is deduced from the event, so the event's declaration decides how the message
// is parsed.
template <class Payload>
void ReadAndRaise(Event<Payload>& event, const DirectMessage& push) {
  event.Dispatch(FromJson<Payload>(push.Message));
}

}  // namespace

void EventSocketListeners::CompileEvent(const QString& message) {
  try {
    Raise(FromJson<DirectMessage>(message));
  } catch (const JsonError& error) {
    qCWarning(NetworkLog, "A push was dropped: %s", error.what());
  }
}

void EventSocketListeners::Raise(const DirectMessage& push) {
  // There is no default case: a number such as 10 matches nothing and raises nothing.
  switch (push.Type) {
    case PushEventType::TrackerChange:
      return ReadAndRaise(OnMatchMakingTrakerRecived, push);
    case PushEventType::FriendlyInvitationSend:
      return ReadAndRaise(OnNewInvitationReceived, push);
    case PushEventType::FriendlyInvitationsUpdate:
      return ReadAndRaise(OnInvitationListChanged, push);
    case PushEventType::KingOfTheHillStateChange:
      return ReadAndRaise(OnKingOfTheHillStateChangeChange, push);
    case PushEventType::LocalLeaderBoardStateChange:
      // The payload is a wrapper here, and subscribers get just its state.
      return OnLocalLeaderBoardStateChange.Dispatch(FromJson<records::LLBStatePushEvent>(push.Message).State);
    case PushEventType::PushCelebration:
    case PushEventType::PushUnlockItem:
      return ReadAndRaise(OnCelebrationDataChanged, push);
    case PushEventType::LiveOpsEvent:
      return ReadAndRaise(OnLiveOpsLiveDataReceived, push);
    case PushEventType::SpecificLiveOpsScore:
      return ReadAndRaise(OnLiveOpsScoreDataReceived, push);
    case PushEventType::LiveOpsRefund:
      return ReadAndRaise(OnLiveOpsRefundDataReceived, push);
  }
}

}  // namespace zelmora::realtime
