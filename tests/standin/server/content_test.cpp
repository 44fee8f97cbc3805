#include <map>
#include <set>

#include <QFile>
#include <QRegularExpression>

#include "standin/server/server_fixture.h"
#include "support/paths.h"

namespace zelmora::standin {

using StandinContent = ServerFixture;

TEST_F(StandinContent, TablesAndCatalogueAreLeftOutWhenTheClientHasThem) {
  const auto user = SignIn();
  const auto first = InitData(user);
  const auto second = InitData(user, 1);
  for (const auto* member : {"Catalog", "TrophyLeagues", "XpLevels"}) {
    EXPECT_FALSE(first.at(member).is_null()) << member;
    EXPECT_TRUE(second.at(member).is_null()) << member;
  }
  EXPECT_EQ(first.at("User").at("isNewUser"), true);
  EXPECT_EQ(second.at("User").at("isNewUser"), false);
  EXPECT_EQ(ParseStrictly(AsText(first.at("Rooms").at(0).at("other_settings"))).at("TricksPerRound"), 7);
}

TEST_F(StandinContent, ANewAccountHasANameOfItsOwn) {
  const auto nameOn = [this](const char* device) { return AsText(InitData(SignIn(device)).at("User").at("name")); };
  EXPECT_THAT(nameOn("Ali's phone"), testing::MatchesRegex("[A-Za-z]+[0-9]{3}"));
  EXPECT_NE(nameOn("Ali's phone"), nameOn("Sara's phone"));
}

TEST_F(StandinContent, LevelTablesHaveNoGaps) {
  for (const auto ladder : {Ladder::Xp, Ladder::Trophy}) {
    int next = 0;
    for (const auto& level : Standin->Content().Levels(ladder)) {
      EXPECT_EQ(level.at("from_amount"), next);
      next = AsInt(level.at("to_amount")) + 1;
    }
  }
}

TEST_F(StandinContent, EveryTextAndPictureThatIsNamedExists) {
  const auto content = QString::fromStdString(serialize(Standin->Content().Data));
  const auto named = [&content](const QString& pattern) {
    QStringList names;
    for (const auto& match : QRegularExpression(pattern).globalMatch(content)) names << match.captured(1);
    EXPECT_FALSE(names.empty()) << pattern.toStdString();
    return names;
  };

  QFile pack(test::SourcePath(u"assets/languages/server.json"_s));
  ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
  const auto texts = boost::json::parse(pack.readAll().toStdString()).as_object();
  for (const auto& key : named(uR"re("(Server/[^"]+)")re"_s)) {
    EXPECT_TRUE(texts.contains(key.toStdString()) || texts.contains(key.toStdString() + "/Title")) << key.toStdString();
  }

  for (const auto& [pattern, path] : {std::pair{uR"((avatar_\d+))"_s, u"avatars/%1"_s},
                                      {uR"((cardpack_\w+))"_s, u"cards/%1/back"_s},
                                      {uR"((league_\d+))"_s, u"leagues/%1"_s},
                                      {uR"(((table|background|trump)_\w+))"_s, u"tables/%1"_s},
                                      {uR"("SubCategoryId":"(\w+))"_s, u"rooms/%1"_s},
                                      {uR"("IconId":(\d+))"_s, u"shop/coins_%1"_s}}) {
    for (const auto& name : named(pattern)) {
      EXPECT_TRUE(QFile::exists(test::SourcePath(u"assets/art/%1.svg"_s.arg(path.arg(name))))) << name.toStdString();
    }
  }
}

TEST_F(StandinContent, PurchasesAndRewardsMoveTheBalanceOnce) {
  const auto user = SignIn();
  auto& account = Standin->Player();
  const auto expectPaidOnce = [&account](int amount, const std::function<void()>& claim) {
    const int before = account.Coins;
    claim();
    claim();
    EXPECT_EQ(account.Coins - before, amount);
  };
  const auto init = InitData(user);
  const auto& wheel = init.at("User").at("wof");
  const auto& daily = init.at("UserDailyReward");

  expectPaidOnce(AsInt(wheel.at("Items").at(AsInt(wheel.at("Prize"))).at("Prize")),
                 [&] { Get("Meta/ConsumeWof/v2", user); });
  expectPaidOnce(AsInt(daily.at("DailySuitRewards").at(AsInt(daily.at("UserReward")) - 1).at("Prize")),
                 [&] { Get("Meta/ConsumeDayliReward", user); });
  expectPaidOnce(100, [&] { Get("user/ConsumeFreeCoin/6", user); });
  expectPaidOnce(-600, [&] { Post("Purchas/ConsumeFreePackage", R"({"packageId":2})", user); });
  expectPaidOnce(2000, [&] {
    Post("Purchas/Verify", R"({"UserId":"u","PackageId":202,"IAPGatewayType":1,"Receipt":{"market":"m","userId":"u",
         "appPackage":"a","sku":"coins_1200","token":"t","metaData":null,"toman":0,"cents":0}})",
         user);
  });
}

// The faces and the names of the cast are paired by sex, the faces as the art draws them.
TEST_F(StandinContent, EveryFaceFitsItsName) {
  QFile art(test::SourcePath(u"tools/assets/avatars.py"_s));
  ASSERT_TRUE(art.open(QIODevice::ReadOnly | QIODevice::Text));
  std::set<int> drawnWomen;
  std::set<int> drawnMen;
  int number = 100;
  for (const auto& line : QString::fromUtf8(art.readAll()).split(u'\n')) {
    if (!line.startsWith(u"    (Person("_s)) continue;
    (line.contains(u"woman=True"_s) ? drawnWomen : drawnMen).insert(number++);
  }
  const auto& cast = Standin->Content()["Cast"];
  const auto facesOf = [&cast](const char* group) {
    std::set<int> faces;
    for (const auto& face : cast.at(group).at("faces").as_array()) faces.insert(AsInt(face));
    return faces;
  };
  ASSERT_EQ(number, 124);
  EXPECT_EQ(facesOf("women"), drawnWomen);
  EXPECT_EQ(facesOf("men"), drawnMen);

  const auto& accounts = Standin->Accounts();
  std::map<std::string, std::string> groupOf;
  for (const auto* group : {"women", "men"}) {
    for (const auto& names : cast.at(group).at("names").as_array()) {
      std::set<int> faces;
      for (const auto& name : names.as_array()) {
        EXPECT_TRUE(groupOf.emplace(AsText(name), group).second) << AsText(name) << " is named twice";
        faces.insert(accounts.FaceFor(AsText(name)));
      }
      EXPECT_EQ(faces.size(), 1) << AsText(names.at(0)) << " has a face in each language";
      EXPECT_TRUE(facesOf(group).contains(*faces.begin())) << AsText(names.at(0));
    }
  }
  std::set<int> worn;
  for (const auto& bot : Standin->Content()["Bots"].as_array()) {
    const auto name = AsText(bot.at("name"));
    ASSERT_TRUE(groupOf.contains(name)) << name << " is not in the cast";
    EXPECT_TRUE(facesOf(groupOf[name].c_str()).contains(AsInt(bot.at("avatar")))) << name;
    EXPECT_TRUE(worn.insert(AsInt(bot.at("avatar"))).second) << name << " wears another bot's face";
    EXPECT_EQ(accounts.FaceFor(name), AsInt(bot.at("avatar")));
  }

  auto& golnar = Standin->Accounts().AddPerson("Golnar");
  EXPECT_EQ(golnar.Equipped.Avatar, accounts.FaceFor("گلنار"));
  EXPECT_TRUE(golnar.OwnedItems.contains(golnar.Equipped.Avatar));
  const int stranger = accounts.FaceFor("Someone Else");
  EXPECT_TRUE(drawnWomen.contains(stranger) || drawnMen.contains(stranger));
  EXPECT_EQ(accounts.FaceFor("Someone Else"), stranger);
}

}  // namespace zelmora::standin
