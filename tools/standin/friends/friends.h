#pragma once

#include <map>
#include <set>
#include <string>

#include "standin/matchmaking/matchmaker.h"

namespace zelmora::standin {

/// Friend lists, private rooms and their invitations.
class Friends {
 public:
  Friends(World& world, EventHub& events, Matchmaker& matchmaker);

  /// Opens a private room, invites the users and answers the room's four-character code.
  std::string CreateRoom(const Account& host, int rounds, const std::set<std::string>& invitedUserIds = {});
  /// Throws `Refusal` when no room with this code is waiting.
  void JoinRoom(const Account& user, const std::string& code);

 private:
  struct PrivateRoom {
    Tracker* Table;
    std::string HostId;
    /// Who has neither joined nor declined.
    std::set<std::string> Invited;
  };

  JsonValue Search(const Request& request);
  JsonValue List(const Request& request);
  JsonValue Add(const Request& request);
  JsonValue Remove(const Request& request);
  JsonValue Create(const Request& request);
  JsonValue Join(const Request& request);
  JsonValue Cancel(const Request& request);

  std::string UnusedCode();
  /// False when there was no such invitation.
  bool Uninvite(const std::string& code, const std::string& userId);
  void CloseRoom(const std::string& code);
  JsonObject FriendRecord(const Account& account) const;
  JsonObject RoomInfo(const std::string& code) const;
  JsonObject Invitation(const std::string& code) const;
  JsonArray InvitationsOf(const std::string& userId) const;

  World& _world;
  EventHub& _events;
  Matchmaker& _matchmaker;
  std::map<std::string, PrivateRoom> _roomsByCode;
};

}  // namespace zelmora::standin
