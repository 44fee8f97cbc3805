/*
 * Turns the stored session into a usable one with as few requests as it can. `Login` asks the game
 * center for an account only when the record lacks its token or user ID, then either renews the
 * session at the backend or hands the stored one to the API client. Only a login that succeeds is
 * written back through `UserInfoHandler`.
 */
#include "backend/login/login_handler.h"

#include <QCoreApplication>

#include "backend/api/client_api_service.h"
#include "backend/log.h"
#include "backend/login/user_info_handler.h"
#include "core/time/time_handler.h"
#include "platform/text/numbers.h"

namespace zelmora::backend {
namespace {

/// A session is reused while its token lasts at least this long.
constexpr auto RenewalMargin = 3h;

/// Two to four numbers; "1.2" is not "1.2.0".
std::vector<int> ParseVersion(const QString& text) {
  std::vector<int> numbers;
  // A part that is no number becomes -1, so the check below also refuses "1.x", read as 1 and -1.
  for (const auto& part : text.split(u'.')) numbers.push_back(ParseInt(part).value_or(-1));
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw std::invalid_argument("The text is not a version number.");
  }
  return numbers;
}

bool ExpiresSoon(const UserInfo& session) {
  // A token that ends at 15:00 is renewed by any login after 12:00.
  return session.validUntil - RenewalMargin < core::TimeHandler::UtcNow();
}

}  // namespace

Task<bool> LoginHandler::Login(bool forceLogin, QString region) {
  // Clearing must come before the read: the record is then empty, which also forces the game
  // center step below.
  if (forceLogin) UserInfoHandler::Instance().Clear();
  auto session = UserInfoHandler::Instance().CurrentUserInfo();
  // Only an `ApiException` becomes false; any other failure passes through to the caller.
  try {
    if (session->gameCenterToken.isEmpty() || session->userId.isEmpty()) {
      const auto account = co_await LoginGameCenter(region);
      session->gameCenterToken = account.loginToken;
      session->userId = account.userId;
    }
    if (forceLogin || IsGameUpdate(session->clientVersion) || ExpiresSoon(*session)) {
      session = co_await LoginBackend(session->userId, session->gameCenterToken);
    } else {
      Auth().SetLoginInfoExternally(session);
    }
  } catch (const ApiException& refusal) {
    qCCritical(BackendLog, "ApiException => Log in Failed : %s", refusal.what());
    co_return false;
  }
  qCInfo(BackendLog, "User ID: %s", qUtf8Printable(session->userId));
  UserInfoHandler::Instance().UpdateUserInfo(session);
  co_return true;
}

bool LoginHandler::IsGameUpdate(const QString& lastVersion) {
  // The empty text is tested first because `ParseVersion` would throw for it. An older running
  // version counts as an update too, since only equality is tested.
  return lastVersion.isEmpty() || ParseVersion(lastVersion) != ParseVersion(QCoreApplication::applicationVersion());
}

Task<V2GameLogic> LoginHandler::LoginGameCenter(QString region) {
  try {
    // The await has to stand inside the `try`, or the refusal would surface in the caller and miss
    // the handler.
    co_return co_await Auth().LoginGameCenterAsync(region);
  } catch (const ApiException& refusal) {
    // The player types nothing into this request, so the game center's own words may be logged.
    throw refusal.GetApiError().GetException();
  }
}

Task<std::shared_ptr<UserInfo>> LoginHandler::LoginBackend(QString userId, QString gameCenterToken) {
  auto session = co_await Auth().LoginBackendAsync(userId, gameCenterToken);
  // With no version in the record, `IsGameUpdate` would send the next login to the backend again.
  if (session->clientVersion.isNull()) session->clientVersion = QCoreApplication::applicationVersion();
  co_return session;
}

AuthServices& LoginHandler::Auth() const {
  return _apiService().Auth();
}

}  // namespace zelmora::backend
