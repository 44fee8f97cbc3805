#pragma once

#include <vector>

#include "platform/async/event.h"
#include "records/celebration.h"
#include "records/friends.h"
#include "records/leaderboard.h"
#include "records/live_ops.h"
#include "records/matchmaking.h"
#include "records/room.h"

namespace zelmora::realtime {

enum class PushEventType {
  TrackerChange = 0,
  FriendlyInvitationSend = 1,
  FriendlyInvitationsUpdate = 2,
  KingOfTheHillStateChange = 3,
  LocalLeaderBoardStateChange = 4,
  PushCelebration = 5,
  PushUnlockItem = 6,
  LiveOpsEvent = 7,
  SpecificLiveOpsScore = 8,
  LiveOpsRefund = 9,
};

/// The envelope of a push.
struct DirectMessage {
  PushEventType Type{};
  QString Message;  ///< The payload's JSON, as a text.
};
ZELMORA_RECORD(DirectMessage, Type, Message);

/// Turns each push of the event socket into one typed event.
class EventSocketListeners {
 public:
  Event<records::MatchMakingTracker> OnMatchMakingTrakerRecived;
  Event<records::FriendlyMatchInvitationVM> OnNewInvitationReceived;
  Event<std::vector<records::FriendlyMatchInvitationVM>> OnInvitationListChanged;
  Event<records::KOTHEventMetaVM> OnKingOfTheHillStateChangeChange;
  Event<records::BucketStateDto> OnLocalLeaderBoardStateChange;
  /// Celebrations and unlocked items alike.
  Event<std::vector<records::CelebrateDto>> OnCelebrationDataChanged;
  Event<records::LiveOpsLiveData> OnLiveOpsLiveDataReceived;
  Event<records::LiveOpsScoreData> OnLiveOpsScoreDataReceived;
  Event<records::LiveOpsRefundData> OnLiveOpsRefundDataReceived;

  /// A push of an unknown kind is ignored; one that cannot be read is logged and dropped.
  void CompileEvent(const QString& message);

 private:
  void Raise(const DirectMessage& push);
};

}  // namespace zelmora::realtime
