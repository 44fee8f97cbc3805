#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/wire/connection.h"

namespace zelmora::standin {

/// What happens to one reliable packet on its way to a client.
enum class PacketFault { Drop, Repeat, SwapWithNext };

/// The ways in which the room sockets currently misbehave.
struct LinkFaults {
  /// Nothing is written and nothing read, but connections stay open.
  bool Silent = false;
  /// For the next commands sent, one each.
  std::deque<PacketFault> Outgoing;
  /// So many of the next reliable packets from clients are lost.
  int IncomingLosses = 0;
};

/// The server's end of one person's reliable, ordered packet session, across connections and restarts of the client.
class PacketSession {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;

    /// The client has answered on a new connection. One that was `restarted` has lost all it was sent.
    virtual void OnReady(bool restarted) = 0;
    virtual void OnCommand(const std::string& command) = 0;
    virtual void OnLeave() = 0;
    virtual void OnGone() = 0;
    virtual void OnViolation(const std::string& description) = 0;
  };

  PacketSession(Listener& listener, LinkFaults& faults) : _listener(listener), _faults(faults) {}
  PacketSession(const PacketSession&) = delete;
  PacketSession& operator=(const PacketSession&) = delete;

  /// Takes a new connection in place of any earlier one, and speaks first on it.
  void Attach(std::unique_ptr<Connection> connection);
  /// Ends the connection with a close reason, or cuts it when there is none.
  void Disconnect(const std::optional<std::string>& reason);
  /// Keeps the command until the client acknowledges it.
  void Send(const std::string& command);
  /// Writes a text as it stands.
  void Write(const std::string& packet);

  bool IsReady() const { return _ready; }
  /// Commands are numbered from 1 in the order sent; both numbers start again when the client has restarted.
  std::int64_t LastSent() const { return _sentId; }
  std::int64_t LastAcknowledged() const { return _acknowledgedId; }

 private:
  struct Numbered {
    char Letter = 0;
    std::int64_t MessageId = 0;
    std::int64_t AckId = 0;
    std::string Data;
  };

  static Numbered ParseNumbered(std::string_view text);
  void Read(const std::string& text);
  void Accept(const std::string& sessionId);
  void Resume(const Numbered& first);
  void Acknowledge(std::int64_t ackId);
  void Handle(const Numbered& packet);
  void BecomeReady(bool restarted, bool sendsLater);
  void ResendUnacknowledged(std::int64_t askedFrom);
  std::string Header(char letter, std::int64_t messageId) const;
  std::int64_t OldestKeptId() const { return _sentId - std::ssize(_unacknowledged) + 1; }

  Listener& _listener;
  LinkFaults& _faults;
  std::unique_ptr<Connection> _connection;
  std::optional<std::string> _overtaken;
  bool _ready = false;
  bool _everReady = false;

  std::string _sessionId;
  std::int64_t _sentId = 0;
  std::int64_t _acknowledgedId = 0;
  std::int64_t _receivedId = 0;
  /// The last number that the client has been told of, by a packet or by the greeting.
  std::int64_t _announcedId = 0;
  /// The commands numbered up to `_sentId`, oldest first.
  std::deque<std::string> _unacknowledged;
};

}  // namespace zelmora::standin
