#pragma once

#include <vector>

#include "core/util/data_fetch_cooldown.h"
#include "realtime/calls/server_services.h"

namespace zelmora::realtime {

/// The base of what the main menu's screens fetch over socket calls. It lives as long as the menu's scene.
class DataAccessPoint : public Owner {
 public:
  DataAccessPoint(ServerServices& serverServices, QString userId)
      : _serverServices(serverServices), _userId(std::move(userId)) {}

  static QString GameCenterToken();

 protected:
  ServerServices& _serverServices;
  QString _userId;
};

/// The store's packages, fetched at most once a minute.
class ShopAccessHandler final : public DataAccessPoint {
 public:
  using DataAccessPoint::DataAccessPoint;

  /// It never fails and never waits for another caller's fetch: it answers the last list that it got, which is empty
  /// before the first.
  Task<std::vector<records::StoreItemDto>> GetStorePackages(bool force = false);

 private:
  bool _isGettingPackage = false;
  std::vector<records::StoreItemDto> _cachedPackages;
  core::DataFetchCooldown _fetchCooldown{60s};
};

/// The league's ranking, fetched on every request.
class LLBAccessHandler final : public DataAccessPoint {
 public:
  using DataAccessPoint::DataAccessPoint;

  Task<Result<records::LLBDTO>> GetLeaderBoardData() { return _serverServices.GetUserLLBRanking(); }
};

}  // namespace zelmora::realtime
