#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/json/describe.h"
#include "platform/text/date_time.h"
#include "platform/vocabulary.h"
#include "records/level.h"
#include "records/room.h"

namespace zelmora::records {

/// The user found for a search text.
struct UserFriendsSearchVM {
  QString UserId;
  QString Name = u""_s;
  std::optional<int> AvatarId;
  bool IsAlreadyFriend = false;
  int Trophy = 0;
  int XP = 0;
  std::optional<UserLevelViewModel> UserCurrentXpLevel;
};
ZELMORA_RECORD(UserFriendsSearchVM, UserId, Name, AvatarId, IsAlreadyFriend, Trophy, XP, UserCurrentXpLevel);

/// A friend.
struct UserFriendsListVM {
  QString UserId;
  QString Name = u""_s;
  std::optional<int> AvatarId;
  int Trophy = 0;
  int XP = 0;
  std::optional<UserLevelViewModel> UserCurrentXpLevel;
};
ZELMORA_RECORD(UserFriendsListVM, UserId, Name, AvatarId, Trophy, XP, UserCurrentXpLevel);

/// The length and the guests of a private room.
struct FriendlyMatchRequestConfig {
  int Rounds = 0;
  std::vector<QString> InvitedUsers;
};
ZELMORA_RECORD(FriendlyMatchRequestConfig, Rounds, InvitedUsers);

/// A private room that was created or joined. `RoomConfig` is present in every answer that the API returns.
struct FrindlyMatchInfo {
  QString MatchToken;  ///< The invite code.
  QString TrackerId;
  DateTime ExpiersAtUTC;
  std::optional<RoomsDTO> RoomConfig;
  std::vector<QString> InvitedUsers;
};
ZELMORA_RECORD(FrindlyMatchInfo, MatchToken, TrackerId, ExpiersAtUTC, RoomConfig, InvitedUsers);

/// An invitation to a private room.
struct FriendlyMatchInvitationVM {
  QString TrackerId;
  QString MatchToken;
  DateTime ExpiersAtUTC;
  std::optional<UserFriendsListVM> Sender;
  std::optional<FriendlyMatchRequestConfig> FriendlyMatchConfig;
};
ZELMORA_RECORD(FriendlyMatchInvitationVM, TrackerId, MatchToken, ExpiersAtUTC, Sender, FriendlyMatchConfig);

}  // namespace zelmora::records
