#include "standin/events/event_hub.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelmora::standin {

namespace {

constexpr std::chrono::seconds PushLifetime{30};

struct SocketMethod {
  int Service;
  int Code;
  std::string_view Name;
};

constexpr auto SocketMethods = std::to_array<SocketMethod>({
    {0, 1, "GetUserLLBRanking"},
    {0, 2, "ClaimLLBReward"},
    {1, 3, "ClaimCelebrationByGroupId"},
    {2, 4, "GetStorePackages"},
    {2, 5, "BuyStorePackage"},
    {3, 6, "JoinLiveOps"},
    {3, 7, "ClaimLiveOpsPrize"},
    {3, 8, "GetActiveLiveOps"},
    {3, 9, "GetLiveOpsData"},
    {4, 10, "UpdateFCMToken"},
    {5, 11, "LogTutorialAnalytic"},
    {6, 12, "CreateSinglePlayerHokmRoom"},
    {6, 13, "ResumeSinglePlayerHokmRoom"},
});

const SocketMethod& MethodOf(const JsonValue& call) {
  ExpectShape(call, boost::json::parse(R"({"ServiceType": "int", "Method": "int", "Data": "any"})"), "call");
  const auto method = std::ranges::find(SocketMethods, AsInt(call.at("Method")), &SocketMethod::Code);
  if (method == SocketMethods.end() || method->Service != AsInt(call.at("ServiceType"))) {
    throw ProtocolViolation("service " + serialize(call.at("ServiceType")) + " has no method " +
                            serialize(call.at("Method")));
  }
  return *method;
}

JsonObject CallError(std::string_view error) {
  return {{"Data", nullptr}, {"Error", error}};
}

}  // namespace

void EventHub::Join(Account& user, std::unique_ptr<Connection> connection) {
  Close(user.Id, "DUPLICATE");
  const bool isFirst = !_lines.contains(user.Id);
  auto& line = _lines[user.Id];
  line.Muted = false;
  line.Socket = std::move(connection);
  line.Socket->OnText = [this, &user](const std::string& packet) { Receive(user, packet); };
  line.Socket->OnClosed = [&line] { line.Socket.reset(); };

  SendPacket(user.Id, "Stimeout=" + std::to_string(PingTimeout.count()));
  std::erase_if(line.Unacknowledged,
                [this](const auto& push) { return _world.Elapsed() - push.second.At > PushLifetime; });
  for (const auto& [id, push] : line.Unacknowledged) SendPacket(user.Id, push.Packet);
  if (!isFirst) return;
  for (const auto& notify : OnFirstConnection) notify(user);
}

bool EventHub::IsConnected(const std::string& userId) const {
  const auto line = _lines.find(userId);
  return line != _lines.end() && line->second.Socket;
}

void EventHub::Push(const std::string& userId, PushKind kind, const JsonValue& payload) {
  const auto line = _lines.find(userId);
  if (line == _lines.end()) return;
  const JsonObject envelope{{"Type", static_cast<int>(kind)}, {"Message", serialize(payload)}};
  const int id = ++_lastPush;
  const auto packet = "A" + std::to_string(id) + ";" + serialize(envelope);
  line->second.Unacknowledged[id] = {packet, _world.Elapsed()};
  SendPacket(userId, packet);
}

void EventHub::SendPacket(const std::string& userId, const std::string& text) {
  if (IsConnected(userId) && !_lines.at(userId).Muted) _lines.at(userId).Socket->Send(text);
}

void EventHub::Close(const std::string& userId, const std::string& reason) {
  if (const auto socket = TakeSocket(userId)) socket->Close(reason);
}

void EventHub::Cut(const std::string& userId) {
  if (const auto socket = TakeSocket(userId)) socket->Cut();
}

void EventHub::Mute(const std::string& userId) {
  if (IsConnected(userId)) _lines.at(userId).Muted = true;
}

std::vector<std::string> EventHub::Received(const std::string& userId) const {
  return _lines.contains(userId) ? _lines.at(userId).Received : std::vector<std::string>();
}

void EventHub::ForgetReceived() {
  for (auto& [userId, line] : _lines) std::vector<std::string>().swap(line.Received);
}

std::unique_ptr<Connection> EventHub::TakeSocket(const std::string& userId) {
  return IsConnected(userId) ? std::move(_lines.at(userId).Socket) : nullptr;
}

void EventHub::Receive(Account& user, const std::string& packet) {
  auto& line = _lines.at(user.Id);
  line.Received.push_back(packet);
  if (line.Muted) return;
  try {
    Dispatch(user, packet);
  } catch (const ProtocolViolation& violation) {
    _world.Violations.Record(std::string("event socket: ") + violation.what());
  }
}

void EventHub::Dispatch(Account& user, std::string_view packet) {
  if (packet == "P") return SendPacket(user.Id, "O");
  if (packet == "O") return;
  if (packet.starts_with('K')) {
    std::erase_if(_lines.at(user.Id).Unacknowledged,
                  [packet](const auto& push) { return std::to_string(push.first) == packet.substr(1); });
    return;
  }
  if (packet.starts_with('Q') || packet.starts_with('R')) {
    if (!packet.ends_with(";" + user.Id)) throw ProtocolViolation("a query's answer does not name its user");
    return;
  }
  const auto callPrefix = "I" + user.Id + ";";
  if (!packet.starts_with(callPrefix)) throw ProtocolViolation("an unknown packet, or a call in another's name");
  Call(user, ParseStrictly(packet.substr(callPrefix.size())));
}

void EventHub::Call(Account& user, const JsonValue& call) {
  using enum Fault::Kind;
  const auto& method = MethodOf(call);
  const auto fault = _world.Faults.Take(method.Name);
  const Request request{.Body = call.at("Data"), .Sender = &user};

  std::optional<std::string> members;
  bool failed = false;
  if (fault.What == Body) {
    members = R"("Data":)" + (fault.Text.empty() ? "null" : fault.Text) + R"(,"Error":null})";
  } else if (fault.What != Silence && fault.What != Cut && fault.What != Close) {
    const auto answer = CarryOut(*_world.Routes.Find("CALL", method.Name).value().Found, request, fault);
    failed = !answer.at("Error").is_null();
    if (fault.What != LostAnswer) members = serialize(answer).substr(1);
  }
  _world.Log.Add({.Name = std::string(method.Name),
                  .UserId = user.Id,
                  .Body = request.Body,
                  .Status = members ? (failed ? 400 : 200) : 0,
                  .At = _world.Elapsed()},
                 method.Name);

  if (fault.What == Cut) return this->Cut(user.Id);
  if (fault.What == Close) return this->Close(user.Id, fault.Text);
  if (!members) return;
  const auto packet = "I" + user.Id + R"(;{"Type":)" + std::to_string(method.Code) + "," + *members;
  if (fault.What != Delay) return SendPacket(user.Id, packet);
  _world.Later(fault.Wait, [this, &user, packet] { SendPacket(user.Id, packet); });
}

JsonObject EventHub::CarryOut(const Route& route, const Request& request, const Fault& fault) {
  if (fault.What == Fault::Kind::Error) return CallError(fault.Text);
  if (fault.What == Fault::Kind::Status) return CallError("status " + std::to_string(fault.HttpStatus));
  try {
    ExpectShape(request.Body, boost::json::parse(route.Shape), "Data");
    auto result = route.Handler(request);
    if (fault.EditAnswer) fault.EditAnswer(result);
    return {{"Data", std::move(result)}, {"Error", nullptr}};
  } catch (const Refusal& refusal) {
    return CallError(refusal.what());
  } catch (const std::exception& violation) {
    _world.Violations.Record("call " + route.Pattern + ": " + violation.what());
    return CallError(violation.what());
  }
}

}  // namespace zelmora::standin
