#pragma once

// The signals between the menu's screens whose payloads are plain records.

#include <optional>
#include <vector>

#include "core/signals/play_request.h"
#include "core/signals/signal.h"
#include "records/matchmaking.h"
#include "records/recovery_method.h"
#include "records/reward.h"

namespace zelmora::core {

struct OnPlayRequestSignal : ASignal<PlayRequest> {};
/// The participants, the tracker id, the room when it is a private one, and whether a match is being restored.
struct OnMatchMakingSuccessSignal
    : ASignal<std::vector<records::MatchParticipant>, QString, std::optional<records::RoomsDTO>, bool> {};
/// The tracker id and the seconds waited.
struct OnMatchMakingCancelSignal : ASignal<QString, int> {};
/// The tracker id of the private room.
struct OnPwfMatchMakingCancelSignal : ASignal<QString> {};
/// The localization key of the message.
struct OnMatchMakingFailedSignal : ASignal<QString> {};
struct OnNoOneJoinMatchSignal : ASignal<> {};

/// An e-mail address or a phone number was linked.
struct OnAccountSyncedSignal : ASignal<records::RecoveryMethod> {};
/// The id of the chosen avatar.
struct OnRequestAvatarUpdateSignal : ASignal<int> {};
/// The new display name.
struct OnRequestUsernameUpdateSignal : ASignal<QString> {};

struct OnDailyRewardRecievedSignal : ASignal<records::DailyRewardResult> {};
struct OnPromotionUpdated : ASignal<> {};
/// A celebration shows the player the level that they have just reached.
struct OnLevelUpCelebratedSignal : ASignal<> {};
/// A celebration dialog has closed, or another dialog has taken its place: it shows no further record.
struct OnCelebrationClosedSignal : ASignal<> {};

struct OnNewsTabOpenedSignal : ASignal<> {};
/// No unread news or inbox message is left.
struct OnUnreadMessageSeenSignal : ASignal<> {};

}  // namespace zelmora::core
