#include "backend/backend_test.h"

namespace zelmora::backend {
namespace {

using namespace records;

class NestedTexts : public SignedInTest {
 protected:
  Task<GameInitDataVM> Fetch() {
    return Api().InitData({.Platform = u"android-Myket"_s,
                           .ClientVersionString = u"2.0"_s,
                           .Catalogversion = 0,
                           .TrophyLevelVersion = 0,
                           .XpLevelVersion = 0,
                           .Language = u"english"_s});
  }

  /// Fetches the least init data there can be, with `members` on top.
  Task<GameInitDataVM> Fetch(const std::string& members) {
    // The members come last, so that one repeated from the base, such as "Notices":null, takes the
    // place of the earlier value. They must not be empty, or the comma before them would break the
    // JSON.
    Server.Inject("General/InitData", Fault::Body(R"({"Notices":[],"UserInboxs":[],"Config":{},)" + members + "}"));
    return Fetch();
  }
};

TEST_F(NestedTexts, TheInitDataArrivesTypedAndUpdatesTheSession) {
  const auto data = Await(Fetch());

  EXPECT_EQ(data.User->coins, Server.Player().Coins);
  const auto& room = data.Rooms.at(0);
  EXPECT_EQ(room.other_settings_object.value().TricksPerRound, 7);
  EXPECT_THAT(room.view_options_object.value().TableIconId.toStdString(), testing::StartsWith("table_"));
  EXPECT_TRUE(std::ranges::any_of(data.Rooms, [](const auto& any) { return !any.entry_meta_object.empty(); }));
  // Version and language in the session are those sent with the request in Fetch.
  EXPECT_EQ(Session().clientVersion, u"2.0");
  EXPECT_EQ(Session().lang, u"english");
}

TEST_F(NestedTexts, OnlyThePageButtonsOfTheInboxGetTheirPage) {
  // The list is itself a text. The first button has its page data as an object, the second as yet
  // another text, which explains the triple backslashes. The third has a behaviour that opens no
  // page, the fourth has no data, and the fifth is null.
  const std::string buttons = R"("[{\"behaviour\":5,\"data\":{\"PageType\":3,\"TabIndex\":1}},)"
                              R"({\"behaviour\":4,\"data\":\"{\\\"PageType\\\":2}\"},)"
                              R"({\"behaviour\":3,\"data\":{\"PageType\":3}},{\"behaviour\":4},null]")";
  const auto data =
      Await(Fetch(R"("UserInboxs":[{},{"buttons":)" + buttons + R"(}],"Notices":[{},{"buttons":)" + buttons + "}]"));

  const auto pages = [](const std::vector<Button>& parsed) {
    std::vector<int> types;
    for (const auto& button : parsed) types.push_back(button.openTabBasePageData.PageType);
    return types;
  };
  // Five entries give four buttons, since the null is dropped. Behaviours 5 and 4 yield pages 3
  // and 2, and the others keep page 0. The same list in a notice gets no pages at all. The {}
  // before each shows that missing buttons are allowed.
  EXPECT_THAT(pages(data.UserInboxs->at(1).buttonsCasted), testing::ElementsAre(3, 2, 0, 0));
  EXPECT_THAT(pages(data.Notices->at(1).buttonsCasted), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(NestedTexts, EmptyAndPartialTextsLeaveTheDefaults) {
  const auto partial = Await(Fetch(R"("Config":{"data":"{\"PWFEntry\":250}"},"Rooms":[{"other_settings":""}])"));
  // Only the field that is present is overwritten: the entry becomes 250 while the player limit
  // stays at its default of 2. A blank text, as in the last check, leaves the entry at its default
  // of 100.
  EXPECT_EQ(partial.Config->config_data.PWFEntry, 250);
  EXPECT_EQ(partial.Config->config_data.PWFMaxPlayer, 2);
  EXPECT_FALSE(partial.Rooms.at(0).other_settings_object);

  EXPECT_EQ(Await(Fetch(R"("Config":{"data":" "})")).Config->config_data.PWFEntry, 100);
}

TEST_F(NestedTexts, OneBadRecordRejectsTheWholeAnswer) {
  // Null is refused where a missing member would pass. The later rows have inner texts that are
  // cut short, or that are valid JSON of the wrong kind, such as 7 or [] where an object is
  // needed. In one row the first room is good, yet the second still fails the whole answer.
  for (const char* members : {
           R"("Notices":null)",
           R"("UserInboxs":null)",
           R"("Config":null)",
           R"("Notices":[{"buttons":null}])",
           R"("UserInboxs":[{"buttons":"[{\"behaviour\":4,\"data\":7}]"}])",
           R"("Rooms":[{},{"other_settings":"{"}])",
           R"("Rooms":[{"entry_meta":"7"}])",
           R"("Config":{"data":"[]"})",
       }) {
    EXPECT_EQ(ErrorOf(Fetch(members)).name, u"api call exception") << members;
  }
  // Fetch asked with version 2.0, so the old value shows that the session is changed only once the
  // answer has been read completely.
  EXPECT_EQ(Session().clientVersion, u"1.2.3");
}

TEST_F(NestedTexts, EmergencyNoticesGetTheirButtons) {
  const auto fetch = [this](const char* answer) {
    Server.Inject("General/Emergency", Fault::Body(answer));
    return Await(Api().GetEmergencyAsync({123, u"android-Myket"_s})).ForceUpdates.value();
  };
  EXPECT_EQ(fetch(R"({"ForceUpdates":[{"buttons":"[{\"behaviour\":1}]"}]})").at(0).buttonsCasted.at(0).behaviour,
            ButtonBehaviour::ForceUpdate);
  // A missing list is read as an empty one, but an explicit null fails the call.
  EXPECT_TRUE(fetch("{}").empty());
  EXPECT_THROW(fetch(R"({"ForceUpdates":null})"), ApiException);
}

TEST_F(NestedTexts, APrivateRoomNeedsItsRoomButNoViewOptions) {
  const auto created = Await(Api().CreateFriendlyMatchAsync({.Rounds = 3}));
  EXPECT_TRUE(created.RoomConfig->view_options_object);

  // View options may be absent and are then left unset. The room itself may not, and its absence
  // comes through as a plain JsonError.
  Server.Inject("matchmaking/pwf/join", Fault::Body(R"({"RoomConfig":{}})"));
  EXPECT_FALSE(Await(Api().RequestJoinFriendlyMatchAsync(created.MatchToken)).RoomConfig->view_options_object);

  Server.Inject("matchmaking/pwf/join", Fault::Body("{}"));
  EXPECT_THROW(Await(Api().RequestJoinFriendlyMatchAsync(created.MatchToken)), JsonError);
}

}  // namespace
}  // namespace zelmora::backend
