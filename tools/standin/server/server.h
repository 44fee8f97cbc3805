#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "standin/events/event_hub.h"
#include "standin/server/world.h"

namespace zelmora::standin {

class Friends;
class GameCenter;
class LiveOps;
class LocalizationServer;
class MatchLedger;
class Matchmaker;
class Races;
class Rooms;
class Shop;

struct ServerOptions {
  /// 0 takes any free port.
  std::uint16_t Port = 0;
  std::uint64_t Seed = 1;
};

/// All the stand-in servers on one loopback port, and the controls that a journey has over them.
class Server {
 public:
  /// Listens at once. Throws `std::runtime_error` when the port cannot be had.
  explicit Server(platform::Clock& clock, ServerOptions options = {});
  ~Server();

  std::uint16_t Port() const;
  /// "http://127.0.0.1:<port>/": the address of the backend, the game center and the localization server alike.
  std::string BaseUrl() const;
  /// How many HTTP requests and upgrades are kept waiting on purpose while their connection is still open.
  int HeldCount() const;

  /// The first person who signed in. Throws `std::out_of_range` before anybody has.
  Account& Player() { return _world.Accounts.FirstPerson(); }
  AccountBook& Accounts() { return _world.Accounts; }
  GameContent& Content() { return _world.Content; }
  RequestLog& Log() { return _world.Log; }
  standin::Violations& Violations() { return _world.Violations; }
  /// The server's idea of the time.
  platform::UtcTime Now() const { return _world.Now(); }

  /// Makes the next request whose target or call name begins with `name` go wrong, for example
  /// `Inject("General/InitData", Fault::Status(500))` or `Inject("GetStorePackages", Fault::Silence().Always())`.
  void Inject(std::string name, Fault fault) { _world.Faults.Add(std::move(name), std::move(fault)); }
  /// Withdraws the faults injected under `name`, or all of them.
  void Heal(std::string_view name = {}) { _world.Faults.Clear(name); }
  /// Puts the server's clock ahead of the injected one.
  void SkewClock(std::chrono::seconds skew) { _world.ClockSkew = skew; }
  /// Pushes to `Player()`.
  void Push(PushKind kind, const JsonValue& payload) { Events().Push(Player().Id, kind, payload); }
  /// Sets up what a scenario file describes. Throws `std::invalid_argument` for one that cannot be read.
  void LoadScenario(std::string_view json);

  EventHub& Events();
  standin::Rooms& Rooms();
  Matchmaker& Matchmaking();
  MatchLedger& Results();
  standin::GameCenter& GameCenter();
  LocalizationServer& Localization();
  standin::Shop& Shop();
  standin::LiveOps& LiveOps();
  standin::Friends& Friends();
  standin::Races& Races();

 private:
  struct Features;

  World _world;
  std::unique_ptr<Features> _features;
};

}  // namespace zelmora::standin
