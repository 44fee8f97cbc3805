/*
 * Carries one numbered command stream to a client over a succession of connections. Attach greets,
 * Read sorts what comes back, and the first acceptable answer goes through Accept or Resume into
 * BecomeReady, after which Send writes directly. Until then Send only numbers and keeps commands.
 * The kept commands run without a gap from OldestKeptId() to _sentId, so one may be added only
 * together with its number and dropped only from the front.
 */
#include "standin/room/packet_session.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "standin/wire/violations.h"

namespace zelmora::standin {
namespace {

constexpr std::size_t MostPacketsKept = 100;

bool IsSessionId(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Cuts the number and its semicolon off the caller's view: "12;7;x" gives 12 and leaves "7;x".
// Writing the number out again and comparing refuses "", "+5", "007" and "12x". An overflowing
// number fails too, because from_chars then leaves 0.
std::int64_t TakeSequenceNumber(std::string_view& text) {
  const auto digits = text.substr(0, text.find(';'));
  std::int64_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.size() == text.size() || number < 0 || std::to_string(number) != digits) {
    throw ProtocolViolation("bad sequence number");
  }
  text.remove_prefix(digits.size() + 1);
  return number;
}

}  // namespace

// A reconnecting client waits for the server, so the server speaks first: a ping with its own numbers, which tells the
// client whether it has missed anything.
void PacketSession::Attach(std::unique_ptr<Connection> connection) {
  // The old connection has to go first: this clears _ready, and only while that is false does Read
  // take a numbered packet for the client's first answer.
  Disconnect("DUPLICATE");
  _connection = std::move(connection);
  _connection->OnText = [this](const std::string& text) {
    try {
      if (!_faults.Silent) Read(text);
    } catch (const ProtocolViolation& violation) {
      _listener.OnViolation(std::string(violation.what()) + ": " + text);
    }
  };
  _connection->OnClosed = [this] { Disconnect(std::nullopt); };
  _announcedId = _sentId;
  Write(Header('P', _sentId));
}

void PacketSession::Disconnect(const std::optional<std::string>& reason) {
  // The member is emptied before closing, so a nested call from OnClosed finds nothing to do.
  const auto connection = std::move(_connection);
  if (!connection) return;
  reason ? connection->Close(*reason) : connection->Cut();
  _overtaken.reset();
  if (std::exchange(_ready, false)) _listener.OnGone();
}

void PacketSession::Send(const std::string& command) {
  ++_sentId;
  _unacknowledged.push_back(command);
  if (_unacknowledged.size() > MostPacketsKept) _unacknowledged.pop_front();
  if (!_ready) return;

  const std::string packet = Header('R', _sentId) + command;
  if (_faults.Outgoing.empty()) {
    Write(packet);
    if (const auto late = std::exchange(_overtaken, std::nullopt)) Write(*late);
    return;
  }
  const PacketFault fault = _faults.Outgoing.front();
  _faults.Outgoing.pop_front();
  // Drop has no branch: nothing is written, and the client can still ask for the kept command. A
  // swapped packet waits for the next command without a fault of its own.
  if (fault == PacketFault::SwapWithNext) _overtaken = packet;
  if (fault == PacketFault::Repeat) {
    Write(packet);
    Write(packet);
  }
}

void PacketSession::Write(const std::string& packet) {
  if (_connection && !_faults.Silent) _connection->Send(packet);
}

PacketSession::Numbered PacketSession::ParseNumbered(std::string_view text) {
  if (text.find_first_of("EOPRS") != 0) throw ProtocolViolation("not a packet that a client sends");
  Numbered packet{.Letter = text.front()};
  text.remove_prefix(1);
  packet.MessageId = TakeSequenceNumber(text);
  packet.AckId = TakeSequenceNumber(text);
  packet.Data = text;
  if (packet.Letter != 'R' && !text.empty()) throw ProtocolViolation("only R carries data");
  if (packet.Letter == 'E' && packet.MessageId != 0) throw ProtocolViolation("E has no number of its own");
  return packet;
}

void PacketSession::Read(const std::string& text) {
  if (IsSessionId(text)) {
    if (_ready) throw ProtocolViolation("the bare session id comes first or not at all");
    return Accept(text);
  }
  if (text.starts_with('C') && IsSessionId(text.substr(1))) return Accept(text.substr(1));
  if (text == "L") return _listener.OnLeave();
  if (text == "D") return Disconnect(std::nullopt);
  if (text.starts_with('M')) throw ProtocolViolation("commands are sent reliably");

  const Numbered packet = ParseNumbered(text);
  // A lost packet counts neither as an acknowledgement nor as the first answer, and _receivedId
  // stays, so a later number shows the gap.
  if (packet.Letter == 'R' && _faults.IncomingLosses > 0) {
    --_faults.IncomingLosses;
    return;
  }
  if (!_ready) Resume(packet);
  Handle(packet);
}

void PacketSession::Accept(const std::string& sessionId) {
  const bool restarted = _everReady && sessionId != _sessionId;
  _sessionId = sessionId;
  Write("AsessionId=" + sessionId + ";pingTimeout=12000;sessionTimeout=300000");
  BecomeReady(restarted, true);
}

// A client whose first attempt failed never sends its id. Numbers that went backwards give a restarted one away.
void PacketSession::Resume(const Numbered& first) {
  const bool announcesLast = first.Letter == 'O' || first.Letter == 'P';
  // After an acknowledged 9, a first "P0;0;" means a restart, because 0 < 9. For R, E and S only
  // the acknowledgement is compared.
  const bool restarted = first.AckId < _acknowledgedId || (announcesLast && first.MessageId < _receivedId);
  if (!restarted) Acknowledge(first.AckId);
  // The answer to a first request for resending carries every kept command, so none goes out twice.
  BecomeReady(restarted, first.Letter != 'E');
}

// A client that lacks some of what the greeting announced asks for it, and the answer carries the later commands too.
// One that has it all is sent only the commands numbered since.
void PacketSession::BecomeReady(bool restarted, bool sendsLater) {
  if (restarted) {
    _sentId = _acknowledgedId = _receivedId = _announcedId = 0;
    _unacknowledged.clear();
  }
  _ready = _everReady = true;
  if (sendsLater && _acknowledgedId >= _announcedId) {
    // With 7 announced, 10 sent and 4 the oldest kept, this starts at 8, found at index 4. The max
    // skips numbers that the queue limit has dropped.
    for (std::int64_t id = std::max(_announcedId + 1, OldestKeptId()); id <= _sentId; ++id) {
      Write(Header('R', id) + _unacknowledged.at(static_cast<std::size_t>(id - OldestKeptId())));
    }
  }
  _announcedId = _sentId;
  _listener.OnReady(restarted);
}

void PacketSession::Acknowledge(std::int64_t ackId) {
  if (ackId > _sentId) throw ProtocolViolation("acknowledges a packet that was never sent");
  // A late, lower acknowledgement changes nothing. The loop cannot pop an empty queue, since
  // OldestKeptId() is then _sentId + 1, above any accepted number.
  _acknowledgedId = std::max(_acknowledgedId, ackId);
  while (OldestKeptId() <= _acknowledgedId) _unacknowledged.pop_front();
}

void PacketSession::Handle(const Numbered& packet) {
  Acknowledge(packet.AckId);

  switch (packet.Letter) {
    case 'E':
      return ResendUnacknowledged(packet.AckId);
    case 'S':
      _receivedId = std::max(_receivedId, packet.MessageId);
      return;
    case 'P':
      Write(Header('O', _sentId));
      break;
    case 'R':
      // With 4 received, 5 is delivered, a repeated 4 is ignored, and 7 is discarded and answered
      // with "E0;4;".
      if (packet.MessageId != _receivedId + 1) break;
      // Counted before the listener runs, so that commands it sends in reply already acknowledge
      // this one.
      ++_receivedId;
      return _listener.OnCommand(packet.Data);
  }
  if (packet.MessageId > _receivedId) Write(Header('E', 0));
}

// What to skip is judged by the request itself: an earlier acknowledgement may have come by another packet.
void PacketSession::ResendUnacknowledged(std::int64_t askedFrom) {
  std::int64_t id = OldestKeptId();
  // Asked from 3 with 6 to 8 kept, it writes S with 5, which says that 4 and 5 will not come, and
  // then R for 6 to 8.
  if (_unacknowledged.empty() || askedFrom + 1 < id) Write(Header('S', id - 1));
  for (const std::string& command : _unacknowledged) Write(Header('R', id++) + command);
}

std::string PacketSession::Header(char letter, std::int64_t messageId) const {
  return letter + std::to_string(messageId) + ';' + std::to_string(_receivedId) + ';';
}

}  // namespace zelmora::standin
