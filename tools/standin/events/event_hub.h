#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/world.h"
#include "standin/wire/connection.h"

namespace zelmora::standin {

enum class PushKind {
  TrackerChange,
  FriendlyInvitationSend,
  FriendlyInvitationsUpdate,
  KingOfTheHillStateChange,
  LocalLeaderBoardStateChange,
  PushCelebration,
  PushUnlockItem,
  LiveOpsEvent,
  SpecificLiveOpsScore,
  LiveOpsRefund,
};

/// The server's end of every event socket: pings, pushes and calls. A user has one connection at a time.
class EventHub {
 public:
  explicit EventHub(World& world) : _world(world) {}

  /// Closes the user's earlier connection with "DUPLICATE".
  void Join(Account& user, std::unique_ptr<Connection> connection);
  bool IsConnected(const std::string& userId) const;

  /// A push that is not acknowledged goes out again when its user reconnects within half a minute. A user who has
  /// never been connected gets nothing.
  void Push(const std::string& userId, PushKind kind, const JsonValue& payload);
  /// Sends any text as it stands.
  void SendPacket(const std::string& userId, const std::string& text);
  void Close(const std::string& userId, const std::string& reason);
  void Cut(const std::string& userId);
  /// Makes the user's present connection a dead line: it stays open, and nothing is heard or said on it.
  void Mute(const std::string& userId);

  /// Every packet that has come from the user.
  std::vector<std::string> Received(const std::string& userId) const;
  /// Empties what `Received` gives, for every user.
  void ForgetReceived();

  /// What the settings packet of each new connection announces.
  std::chrono::milliseconds PingTimeout = std::chrono::minutes(1);
  std::vector<std::function<void(Account&)>> OnFirstConnection;

 private:
  struct SentPush {
    std::string Packet;
    std::chrono::milliseconds At;
  };

  /// What is kept for a user across connections.
  struct Line {
    std::unique_ptr<Connection> Socket;
    bool Muted = false;
    std::map<int, SentPush> Unacknowledged;
    std::vector<std::string> Received;
  };

  std::unique_ptr<Connection> TakeSocket(const std::string& userId);
  void Receive(Account& user, const std::string& packet);
  void Dispatch(Account& user, std::string_view packet);
  void Call(Account& user, const JsonValue& call);
  JsonObject CarryOut(const Route& route, const Request& request, const Fault& fault);

  World& _world;
  std::map<std::string, Line> _lines;
  int _lastPush = 0;
};

}  // namespace zelmora::standin
