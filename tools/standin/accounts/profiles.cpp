#include "standin/accounts/profiles.h"

#include <algorithm>
#include <utility>

#include <QString>

namespace zelmora::standin {

namespace {

constexpr int ShortestName = 3;
constexpr int LongestName = 20;

JsonValue ChangeAvatar(const Request& request) {
  auto& user = request.User();
  if (!user.OwnedItems.contains(request.Int("avatar"))) return false;
  user.Equipped.Avatar = request.Int("avatar");
  return true;
}

JsonValue AdvanceTutorial(const Request& request) {
  auto& user = request.User();
  user.TutorialStep = std::max(user.TutorialStep, request.Int("step"));
  return user.TutorialStep;
}

JsonValue ChangeAddress(AccountBook* accounts, std::string Account::* address, const Request& request) {
  auto& user = request.User();
  const auto& wanted = request.Values[0];
  const bool isFree =
      accounts->Where([&](const Account& other) { return &other != &user && other.*address == wanted; }).empty();
  if (isFree) user.*address = wanted;
  return JsonObject{{"IsSuccess", isFree},
                    {"BeforCoin", user.Coins},
                    {"AfterCoin", user.Coins},
                    {"Message", isFree ? JsonValue() : JsonValue("Server/Error/AddressTaken")}};
}

JsonValue KeepRating(const Request& request) {
  request.User().RateUs = request.Body;
  return true;
}

}  // namespace

Profiles::Profiles(World& world) : _world(world) {
  const RouteTable routes(world.Routes, this);
  routes.Post("user/updateDisplayName", R"({"displayName": "text"})", &Profiles::ChangeName);
  routes.Post("user/updateUserAvatar", R"({"avatar": "int"})", ChangeAvatar);
  routes.Post("user/updateTutorial", R"({"step": "int"})", AdvanceTutorial);
  routes.Post("user/userPrizeConsume", R"({"prizeId": "long"})", &Profiles::ClaimPrize);
  routes.Get("user/changeEmail/{text}", std::bind_front(ChangeAddress, &world.Accounts, &Account::Email));
  routes.Get("user/changePhone/{text}", std::bind_front(ChangeAddress, &world.Accounts, &Account::Phone));
  routes.Get("user/getOtherUserProfile/{text}", &Profiles::OtherProfile);
  routes.Post("user/SetRateUs", R"({"RateUsResult": "int", "StarCount": "int", "Message": "text?"})", KeepRating);
  routes.Post("user/SetCampaignStatus",
              R"({"AcquisitionSource": "text?", "AcquisitionCampaign": "text?", "AcquisitionAdSet": "text?"})",
              [](const Request&) { return true; });
  routes.Call("UpdateFCMToken", R"("text")", [](const Request&) { return JsonObject{{"Updated", true}}; });
  routes.Call("LogTutorialAnalytic", R"({"AppVersion": "text?", "Action": "int", "Step": "int"})",
              [](const Request& request) { return request.Body; });
}

JsonValue Profiles::ChangeName(const Request& request) {
  auto& user = request.User();
  const auto wanted = QString::fromStdString(request.Text("displayName")).trimmed();
  const auto name = wanted.toStdString();
  const auto oldName = user.Name;

  JsonValue refusal;
  if (wanted.size() < ShortestName || wanted.size() > LongestName) {
    refusal = "Server/Error/NameLength";
  } else if (!_world.Accounts.Where([&](const Account& other) { return &other != &user && other.Name == name; })
                  .empty()) {
    refusal = "Server/Error/NameTaken";
  } else {
    user.Name = name;
    ++user.NameChanges;
  }
  return JsonObject{
      {"IsSuccess", refusal.is_null()}, {"Message", refusal}, {"OldName", oldName}, {"NewName", user.Name}};
}

JsonValue Profiles::ClaimPrize(const Request& request) {
  auto& user = request.User();
  const auto prize = std::ranges::find_if(
      user.Prizes, [&request](const JsonValue& waiting) { return waiting.at("Id") == request.Body.at("prizeId"); });
  if (prize == user.Prizes.end()) throw Refusal(404, "no such prize");
  user.Coins += PrizeAmount(prize->at("PrizeMeta"), CoinPrizeType);
  user.Trophy += PrizeAmount(prize->at("PrizeMeta"), TrophyPrizeType);
  user.Prizes.erase(prize);
  return LevelsAndPrizes(user, _world.Content);
}

JsonValue Profiles::OtherProfile(const Request& request) {
  const auto& other = _world.Accounts.Get(request.Values[0]);
  return JsonObject{{"user_id", other.Id},
                    {"name", other.Name},
                    {"coins", other.Coins},
                    {"email", ""},
                    {"exp", other.Xp},
                    {"loses", other.Loses},
                    {"wins", other.Wins},
                    {"total_play_time", other.PlayTime.count()},
                    {"trophy", other.Trophy},
                    {"is_friend", request.User().Friends.contains(other.Id)},
                    {"avatar_id", other.Equipped.Avatar}};
}

}  // namespace zelmora::standin
