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
  // The settings are a JSON text inside a JSON member, so they have to be parsed a second time.
  EXPECT_EQ(ParseStrictly(AsText(first.at("Rooms").at(0).at("other_settings"))).at("TricksPerRound"), 7);
}

// The name must not be taken from the device: the pattern allows Latin letters followed by three
// digits, which "Ali's phone" cannot match.
TEST_F(StandinContent, ANewAccountHasANameOfItsOwn) {
  const auto nameOn = [this](const char* device) { return AsText(InitData(SignIn(device)).at("User").at("name")); };
  EXPECT_THAT(nameOn("Ali's phone"), testing::MatchesRegex("[A-Za-z]+[0-9]{3}"));
  EXPECT_NE(nameOn("Ali's phone"), nameOn("Sara's phone"));
}

// The cast starts out in Persian and stays so after a sign-in until SpellsTheCastAsSpoken is set.
// From then on a sign-in renames the bots, and no Persian spelling may be left beside the Latin
// one.
TEST_F(StandinContent, OnItsOwnTheStandinSpellsTheCastInTheLanguageOfTheSignIn) {
  auto& accounts = Standin->Accounts();
  const auto names = [&accounts] {
    std::set<std::string> all;
    for (const auto* bot : accounts.Where([](const Account& account) { return account.IsBot(); })) {
      all.insert(bot->Name);
    }
    return all;
  };
  InitData(SignIn());
  EXPECT_TRUE(names().contains("آرش")) << "a journey spells them itself";
  accounts.SpellsTheCastAsSpoken = true;
  InitData(SignIn());
  EXPECT_TRUE(names().contains("Arash"));
  EXPECT_TRUE(std::ranges::none_of(names(), [](const std::string& name) { return name == "آرش" || name == "شیرین"; }));
}

// Both ends of a level belong to it, so the next one starts one higher: after a level that ends at
// 99, from_amount must be 100. The first level starts at 0.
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
  // Returns what the first group of the pattern captures anywhere in the serialized content. An
  // empty result fails the test, because a pattern that no longer matches would otherwise check
  // nothing and pass.
  const auto named = [&content](const QString& pattern) {
    QStringList names;
    for (const auto& match : QRegularExpression(pattern).globalMatch(content)) names << match.captured(1);
    EXPECT_FALSE(names.empty()) << pattern.toStdString();
    return names;
  };

  QFile pack(test::SourcePath(u"assets/languages/server.json"_s));
  ASSERT_TRUE(pack.open(QIODevice::ReadOnly));
  const auto texts = boost::json::parse(pack.readAll().toStdString()).as_object();
  // A key may stand for a single text or for a group of texts, and a group is recognised by its
  // "/Title" entry.
  for (const auto& key : named(uR"re("(Server/[^"]+)")re"_s)) {
    EXPECT_TRUE(texts.contains(key.toStdString()) || texts.contains(key.toStdString() + "/Title")) << key.toStdString();
  }

  // Each pattern is paired with the place of its picture: "avatar_101" leads to
  // assets/art/avatars/avatar_101.svg, and an IconId of 3 to assets/art/shop/coins_3.svg. Where
  // groups are nested, the outer one comes first and captures the whole name.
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
  // Makes the same claim twice and expects the balance to move by a single amount, so a repeated
  // request neither pays nor charges again.
  const auto expectPaidOnce = [&account](int amount, const std::function<void()>& claim) {
    const int before = account.Coins;
    claim();
    claim();
    EXPECT_EQ(account.Coins - before, amount);
  };
  const auto init = InitData(user);
  const auto& wheel = init.at("User").at("wof");
  const auto& daily = init.at("UserDailyReward");

  // The wheel's Prize is an index into Items, and the Prize of that item is the amount in coins.
  expectPaidOnce(AsInt(wheel.at("Items").at(AsInt(wheel.at("Prize"))).at("Prize")),
                 [&] { Get("Meta/ConsumeWof/v2", user); });
  // UserReward counts from 1 and the array from 0, so a value of 3 reads the element at index 2.
  expectPaidOnce(AsInt(daily.at("DailySuitRewards").at(AsInt(daily.at("UserReward")) - 1).at("Prize")),
                 [&] { Get("Meta/ConsumeDayliReward", user); });
  expectPaidOnce(100, [&] { Get("user/ConsumeFreeCoin/6", user); });
  // The amount is negative because this package costs coins. The second request must not charge
  // for it again.
  expectPaidOnce(-600, [&] { Post("Purchas/ConsumeFreePackage", R"({"packageId":2})", user); });
  // The faces of made-up players are shown, not sold: even for nothing, nobody gets them.
  for (const int face : {130, 131}) {
    const auto refused = Post("Purchas/ConsumeFreePackage", R"({"packageId":)" + std::to_string(face) + "}", user);
    EXPECT_FALSE(refused.Json().at("IsSuccess").as_bool()) << face;
    EXPECT_FALSE(account.OwnedItems.contains(face)) << face;
  }
  // Both requests carry the same receipt token, so only the first may be credited.
  expectPaidOnce(2000, [&] {
    Post("Purchas/Verify", R"({"UserId":"u","PackageId":202,"IAPGatewayType":1,"Receipt":{"market":"m","userId":"u",
         "appPackage":"a","sku":"coins_1200","token":"t","metaData":null,"toman":0,"cents":0}})",
         user);
  });
}

// The faces and the names of the cast are paired by sex, the faces as the art draws them. Everybody of the cast has a
// face of their own, and none of them the face that a new player starts with.
TEST_F(StandinContent, EveryFaceFitsItsNameAndNobodyLooksLikeAnother) {
  QFile art(test::SourcePath(u"tools/assets/avatars.py"_s));
  ASSERT_TRUE(art.open(QIODevice::ReadOnly | QIODevice::Text));
  std::set<int> drawnWomen;
  std::set<int> drawnMen;
  // Portraits are numbered from 100 in the order in which the script lists them. Inserting one in
  // the middle would shift the numbers of all that follow.
  int number = 100;
  for (const auto& line : QString::fromUtf8(art.readAll()).split(u'\n')) {
    // A portrait is recognised by this exact indentation and opening, and the sex is read from the
    // same line. Other lines are skipped without using up a number.
    if (!line.startsWith(u"    (Person("_s)) continue;
    (line.contains(u"woman=True"_s) ? drawnWomen : drawnMen).insert(number++);
  }
  // Thirty-two portraits take the numbers 100 to 131 and leave the counter at 132. A different
  // count means that the script has changed or is no longer read correctly, and the comparisons
  // below would be meaningless.
  ASSERT_EQ(number, 132);
  const int newcomer = AsInt(Standin->Content()["NewAccount"].at("avatar"));
  EXPECT_TRUE(drawnMen.contains(newcomer) || drawnWomen.contains(newcomer));

  const auto& cast = Standin->Content()["Cast"];
  const auto& accounts = Standin->Accounts();
  std::map<std::string, const std::set<int>*> drawnFor;
  std::map<int, std::string> wornBy;
  for (const auto& [group, drawn] : {std::pair{"women", &drawnWomen}, {"men", &drawnMen}}) {
    // An entry lists the spellings of one person's name, and the first of them stands for the
    // person in the messages.
    for (const auto& names : cast.at(group).at("names").as_array()) {
      const std::string person = AsText(names.at(0));
      std::set<int> faces;
      for (const auto& name : names.as_array()) {
        // The map covers women and men together, so a spelling may occur only once in the whole
        // cast. It also remembers which set of portraits the name belongs to.
        EXPECT_TRUE(drawnFor.emplace(AsText(name), drawn).second) << AsText(name) << " is named twice";
        faces.insert(accounts.FaceFor(AsText(name)));
      }
      // The spellings must share one face, or a person would change looks with the language.
      ASSERT_EQ(faces.size(), 1) << person << " has a face in each language";
      const int face = *faces.begin();
      EXPECT_TRUE(drawn->contains(face)) << person;
      EXPECT_NE(face, newcomer) << person << " looks like every new player";
      // When the face is already taken, emplace leaves the entry alone and returns it, so the
      // message can name the person who had it first.
      const auto [other, alone] = wornBy.emplace(face, person);
      EXPECT_TRUE(alone) << person << " looks like " << other->second;
    }
  }
  // Bots state their avatar in the content themselves, so it has to agree with the face worked out
  // from their name.
  for (const auto& bot : Standin->Content()["Bots"].as_array()) {
    const auto name = AsText(bot.at("name"));
    ASSERT_TRUE(drawnFor.contains(name)) << name << " is not in the cast";
    EXPECT_EQ(AsInt(bot.at("avatar")), accounts.FaceFor(name)) << name;
  }

  // A person added under the Latin spelling gets the face of the Persian one, and owns it as well
  // as wearing it.
  auto& golnar = Standin->Accounts().AddPerson("Golnar");
  EXPECT_EQ(golnar.Equipped.Avatar, accounts.FaceFor("گلنار"));
  EXPECT_TRUE(golnar.OwnedItems.contains(golnar.Equipped.Avatar));
  // A name outside the cast borrows one of the cast's faces, and gets the same one each time it is
  // asked for.
  const int stranger = accounts.FaceFor("Someone Else");
  EXPECT_TRUE(wornBy.contains(stranger));
  EXPECT_EQ(accounts.FaceFor("Someone Else"), stranger);
}

}  // namespace zelmora::standin
