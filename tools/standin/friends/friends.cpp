#include "standin/friends/friends.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <QString>

namespace zelmora::standin {
namespace {

// Where a shared link leads. The code comes from outside and goes into markup, hence letters and digits only.
JsonValue JoinPage(const Request& request) {
  const auto& code = request.Values[0];
  if (!std::ranges::all_of(code, [](unsigned char letter) { return std::isalnum(letter); })) {
    throw Refusal(404, "no such room");
  }
  const auto link = "kesharo://joinroom?" + code;
  return JsonValue(R"(<!doctype html><meta http-equiv="refresh" content="0; url=)" + link + R"("><a href=")" + link +
                   R"(">Join the table in Kesharo</a>)");
}

}  // namespace

Friends::Friends(World& world, EventHub& events, Matchmaker& matchmaker)
    : _world(world), _events(events), _matchmaker(matchmaker) {
  const RouteTable routes(world.Routes, this);
  routes.Get("PWF/search/{text}", &Friends::Search);
  routes.Get("PWF/friendsList", &Friends::List);
  routes.Post("PWF/addFriend", R"({"friendId": "text"})", &Friends::Add);
  routes.Post("PWF/DeleteFriends", R"({"friendsToRemove": ["text"]})", &Friends::Remove);
  routes.Post("matchmaking/pwf/create", R"({"Rounds": "int", "InvitedUsers": ["text"]})", &Friends::Create);
  routes.Get("matchmaking/pwf/join/{text}", &Friends::Join);
  routes.Get("matchmaking/pwf/cancel/{text}", &Friends::Cancel);
  routes.Get("matchmaking/pwf/Invitations",
             [this](const Request& request) { return InvitationsOf(request.User().Id); });
  routes.Get("matchmaking/pwf/invitationCancel/{text}",
             [this](const Request& request) { return Uninvite(request.Values[0], request.User().Id); });
  RouteTable(world.Routes, this, Access::Browser).Get("Pages/joinRoom.html?code={text}", JoinPage);
}

std::string Friends::CreateRoom(const Account& host, int rounds, const std::set<std::string>& invitedUserIds) {
  const auto& config = _world.Content["Config"].at("data");
  auto lobbyRoom = _world.Content["PrivateRooms"].at(0);
  lobbyRoom.at("id") = config.at("PWFRoomId");
  lobbyRoom.at("entry") = config.at("PWFEntry");
  lobbyRoom.at("per_match_sec") = config.at("PWFMatchMakingWaitSec");
  lobbyRoom.at("other_settings").at("HandPerMatch") = rounds;

  auto& table = _matchmaker.OpenTracker(lobbyRoom);
  table.IsPrivate = true;
  table.PeopleNeeded = AsInt(config.at("PWFMaxPlayer"));
  _matchmaker.Seat(table, host);

  const auto code = UnusedCode();
  _roomsByCode[code] = {&table, host.Id, invitedUserIds};
  table.OnEnded = [this, code] { CloseRoom(code); };
  for (const auto& userId : invitedUserIds) {
    _events.Push(userId, PushKind::FriendlyInvitationSend, Invitation(code));
    _events.Push(userId, PushKind::FriendlyInvitationsUpdate, InvitationsOf(userId));
  }
  return code;
}

void Friends::JoinRoom(const Account& user, const std::string& code) {
  const auto room = _roomsByCode.find(code);
  if (room == _roomsByCode.end()) throw Refusal(404, "no such room");
  _matchmaker.Seat(*room->second.Table, user);
  Uninvite(code, user.Id);
}

JsonValue Friends::Search(const Request& request) {
  const auto matches = [text = QString::fromStdString(request.Values[0])](const std::string& candidate) {
    return text.compare(QString::fromStdString(candidate), Qt::CaseInsensitive) == 0;
  };
  const auto found = _world.Accounts.Where(
      [&matches](const Account& account) { return matches(account.Id) || matches(account.Name); });
  if (found.empty()) return nullptr;
  auto record = FriendRecord(*found.front());
  record["IsAlreadyFriend"] = request.User().Friends.contains(found.front()->Id);
  return record;
}

JsonValue Friends::List(const Request& request) {
  JsonArray friends;
  for (const auto& userId : request.User().Friends) friends.emplace_back(FriendRecord(_world.Accounts.Get(userId)));
  return friends;
}

// A friendship is one between two players: whoever adds or removes the other, both lists follow, as there is no
// request for the other to accept.
JsonValue Friends::Add(const Request& request) {
  auto* other = _world.Accounts.Find(request.Text("friendId"));
  if (!other || other == request.Sender) return false;
  request.User().Friends.insert(other->Id);
  other->Friends.insert(request.User().Id);
  return true;
}

JsonValue Friends::Remove(const Request& request) {
  for (const auto& entry : request.Body.at("friendsToRemove").as_array()) {
    const std::string userId = AsText(entry);
    request.User().Friends.erase(userId);
    if (auto* other = _world.Accounts.Find(userId)) other->Friends.erase(request.User().Id);
  }
  return true;
}

JsonValue Friends::Create(const Request& request) {
  if (request.Int("Rounds") < 1) throw ProtocolViolation("fewer than one round");
  std::set<std::string> invited;
  for (const auto& userId : request.Body.at("InvitedUsers").as_array()) invited.insert(AsText(userId));
  return RoomInfo(CreateRoom(request.User(), request.Int("Rounds"), invited));
}

JsonValue Friends::Join(const Request& request) {
  JoinRoom(request.User(), request.Values[0]);
  return RoomInfo(request.Values[0]);
}

JsonValue Friends::Cancel(const Request& request) {
  const auto room = _roomsByCode.find(request.Values[0]);
  if (room == _roomsByCode.end()) return false;
  auto& table = *room->second.Table;
  if (room->second.HostId != request.User().Id) return _matchmaker.Unseat(table, request.User().Id);
  _matchmaker.Abandon(table);
  return true;
}

std::string Friends::UnusedCode() {
  std::string code;
  do {
    code = std::to_string(1000 + _world.Pick(9000));
  } while (_roomsByCode.contains(code));
  return code;
}

bool Friends::Uninvite(const std::string& code, const std::string& userId) {
  const auto room = _roomsByCode.find(code);
  if (room == _roomsByCode.end() || room->second.Invited.erase(userId) == 0) return false;
  _events.Push(userId, PushKind::FriendlyInvitationsUpdate, InvitationsOf(userId));
  return true;
}

void Friends::CloseRoom(const std::string& code) {
  const auto room = _roomsByCode.extract(code);
  for (const auto& userId : room.mapped().Invited) {
    _events.Push(userId, PushKind::FriendlyInvitationsUpdate, InvitationsOf(userId));
  }
}

JsonObject Friends::FriendRecord(const Account& account) const {
  return {{"UserId", account.Id},
          {"Name", account.Name},
          {"AvatarId", account.Equipped.Avatar},
          {"Trophy", account.Trophy},
          {"XP", account.Xp},
          {"UserCurrentXpLevel", _world.Content.LevelRecord(Ladder::Xp, account.Xp)}};
}

JsonObject Friends::RoomInfo(const std::string& code) const {
  const auto& room = _roomsByCode.at(code);
  return {{"MatchToken", code},
          {"TrackerId", room.Table->Id},
          {"ExpiersAtUTC", DateText(room.Table->Expiry)},
          {"RoomConfig", RoomRecord(room.Table->LobbyRoom)},
          {"InvitedUsers", ArrayOf(room.Invited)}};
}

JsonObject Friends::Invitation(const std::string& code) const {
  const auto& room = _roomsByCode.at(code);
  const auto& rounds = room.Table->LobbyRoom.at("other_settings").at("HandPerMatch");
  return {{"TrackerId", room.Table->Id},
          {"MatchToken", code},
          {"ExpiersAtUTC", DateText(room.Table->Expiry)},
          {"Sender", FriendRecord(_world.Accounts.Get(room.HostId))},
          {"FriendlyMatchConfig", JsonObject{{"Rounds", rounds}, {"InvitedUsers", ArrayOf(room.Invited)}}}};
}

JsonArray Friends::InvitationsOf(const std::string& userId) const {
  JsonArray invitations;
  for (const auto& [code, room] : _roomsByCode) {
    if (room.Invited.contains(userId)) invitations.emplace_back(Invitation(code));
  }
  return invitations;
}

}  // namespace zelmora::standin
