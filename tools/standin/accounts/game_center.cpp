#include "standin/accounts/game_center.h"

#include <algorithm>

namespace zelmora::standin {

namespace {

constexpr std::chrono::milliseconds ResendLimit = std::chrono::minutes(1);
constexpr std::chrono::milliseconds CodeLifetime = std::chrono::minutes(5);

JsonObject DeviceLogin(const Account& account) {
  return {{"userId", account.Id}, {"loginToken", AccountBook::TokenOf(TokenKind::GameCenter, account)}};
}

}  // namespace

GameCenter::GameCenter(World& world) : _world(world) {
  const RouteTable center(world.Routes, this, Access::GameCenter);
  center.Post("v2/auth/login", R"({"uuid": "text", "appid": 4, "region": "text?"})", &GameCenter::LoginDevice);
  center.Post("v2/auth/link-email",
              R"({"userId": "text", "loginToken": "text", "email": "text", "useCode": true, "appid": 4})",
              std::bind_front(&GameCenter::Link, this, SentCode::Purpose::LinkEmail));
  center.Post("v2/auth/link-phone", R"({"userId": "text", "loginToken": "text", "phone": "text", "appid": 4})",
              std::bind_front(&GameCenter::Link, this, SentCode::Purpose::LinkPhone));
  center.Post("v2/auth/verify-email", R"({"userId": "text", "token": "text", "appid": 4})", &GameCenter::VerifyEmail);
  center.Post("v2/auth/verify-phone", R"({"userId": "text", "loginToken": "text", "code": "text", "appid": 4})",
              &GameCenter::VerifyPhone);
  center.Post("v2/auth/recovery", R"({"method": "text", "address": "text", "appid": 4})", &GameCenter::RequestRecovery);
  center.Post("v2/auth/recovery/verify",
              R"({"method": "text", "address": "text", "tempPass": "text", "uuid": "text", "appid": 4})",
              &GameCenter::VerifyRecovery);
  center.Post("v2/payment/request", R"({"userId": "text", "loginToken": "text", "gateway": "text?",
              "appPackage": "text?", "sku": "text?", "callbackUrl": "text?"})",
              &GameCenter::RequestPayment);

  const RouteTable open(world.Routes, this, Access::Anyone);
  open.Post("auth/login", R"({"userId": "text", "loginToken": "text"})", &GameCenter::LoginBackend);
  open.Get("outbox", &GameCenter::ReadOutbox);
}

JsonValue GameCenter::LoginDevice(const Request& request) {
  if (request.Text("uuid").empty()) throw ProtocolViolation("the device id is empty");
  return DeviceLogin(_world.Accounts.ForDevice(request.Text("uuid")));
}

JsonValue GameCenter::LoginBackend(const Request& request) {
  const auto& account = OwnerOfLoginToken(request);
  return JsonObject{{"userId", account.Id},       {"lang", account.Language},
                    {"clientVersion", nullptr},   {"token", AccountBook::TokenOf(TokenKind::Session, account)},
                    {"gameCenterToken", nullptr}, {"validUntil", DateText(_world.Now() + SessionLifetime)},
                    {"name", account.Name},       {"avatar", account.Equipped.Avatar},
                    {"email", account.Email},     {"tutorial_step", account.TutorialStep},
                    {"userTokenExpiry", nullptr}};
}

JsonValue GameCenter::Link(SentCode::Purpose purpose, const Request& request) {
  const auto& account = OwnerOfLoginToken(request);
  const auto address = request.Text(purpose == SentCode::Purpose::LinkEmail ? "email" : "phone");
  const auto* owner = OwnerOfAddress(address);
  if (owner && owner != &account) throw Refusal(409, "the address belongs to another account");
  SendCode(purpose, address, account);
  return JsonObject{{"resendLimitExpiresInMS", ResendLimit.count()}, {"tokenExpiresInMS", CodeLifetime.count()}};
}

JsonValue GameCenter::VerifyEmail(const Request& request) {
  auto& account = _world.Accounts.Get(request.Text("userId"));
  account.Email = SpendCode(SentCode::Purpose::LinkEmail, account.Id, request.Text("token")).Address;
  return JsonObject{{"verified", true}};
}

JsonValue GameCenter::VerifyPhone(const Request& request) {
  auto& account = OwnerOfLoginToken(request);
  account.Phone = SpendCode(SentCode::Purpose::LinkPhone, account.Id, request.Text("code")).Address;
  return JsonObject{{"verified", true}};
}

JsonValue GameCenter::RequestRecovery(const Request& request) {
  const auto* account = OwnerOfAddress(request.Text("address"));
  if (!account) throw Refusal(404, "no account has this address");
  const auto& sent = SendCode(SentCode::Purpose::Recovery, request.Text("address"), *account);
  return JsonObject{{"method", request.Text("method")}, {"tempPassExpiration", DateText(sent.Expiry)}};
}

JsonValue GameCenter::VerifyRecovery(const Request& request) {
  const auto* account = OwnerOfAddress(request.Text("address"));
  if (!account) throw Refusal(404, "no account has this address");
  SpendCode(SentCode::Purpose::Recovery, account->Id, request.Text("tempPass"));
  _world.Accounts.BindDevice(request.Text("uuid"), *account);
  return DeviceLogin(*account);
}

JsonValue GameCenter::RequestPayment(const Request& request) {
  const auto paymentId = "payment-" + OwnerOfLoginToken(request).Id;
  constexpr int pending = 2;
  return JsonObject{{"paymentId", paymentId},
                    {"paymentUrl", "https://pay.example/" + paymentId},
                    {"app", request.Text("appPackage")},
                    {"sku", request.Text("sku")},
                    {"token", nullptr},
                    {"state", pending}};
}

JsonValue GameCenter::ReadOutbox(const Request&) {
  JsonArray codes;
  for (const auto& sent : _outbox) codes.emplace_back(JsonObject{{"to", sent.Address}, {"code", sent.Code}});
  return codes;
}

Account& GameCenter::OwnerOfLoginToken(const Request& request) {
  auto* account = _world.Accounts.Authenticate(TokenKind::GameCenter, request.Text("loginToken"));
  if (!account || account->Id != request.Text("userId")) throw Refusal(403, "the login token is not valid");
  return *account;
}

Account* GameCenter::OwnerOfAddress(const std::string& address) {
  const auto owners = _world.Accounts.Where(
      [&address](const Account& account) { return account.Email == address || account.Phone == address; });
  return address.empty() || owners.empty() ? nullptr : owners.front();
}

const SentCode& GameCenter::SendCode(SentCode::Purpose purpose, const std::string& address, const Account& account) {
  for (auto& earlier : _outbox) {
    if (earlier.For == purpose && earlier.UserId == account.Id) earlier.Spent = true;
  }
  const auto code = std::to_string(10'000 + _world.Pick(90'000));
  _outbox.push_back({purpose, address, code, account.Id, _world.Now() + CodeLifetime});
  return _outbox.back();
}

const SentCode& GameCenter::SpendCode(SentCode::Purpose purpose, const std::string& userId, const std::string& code) {
  const auto sent = std::ranges::find_if(_outbox, [&](const SentCode& candidate) {
    return candidate.For == purpose && candidate.UserId == userId && candidate.Code == code && !candidate.Spent;
  });
  if (sent == _outbox.end() || sent->Expiry < _world.Now()) throw Refusal(400, "the code is wrong or has expired");
  sent->Spent = true;
  return *sent;
}

}  // namespace zelmora::standin
