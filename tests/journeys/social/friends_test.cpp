#include "journeys/social/social_journey.h"

namespace zelmora::test {
namespace {

using standin::Fault;
using standin::JsonValue;
using testing::ElementsAre;

class FriendsList : public SocialJourney {
 protected:
  void Search(const QString& text) {
    Fill(u"Search/Input"_s, text);
    Press(u"Search/Confirm"_s);
  }
};

TEST_F(FriendsList, IsSortedByLevelAndSurvivesOddEntries) {
  const auto markup = u"<img src=x>"_s;
  Friend("Ava", 12).Trophy = 12'500;
  Friend("Bijan", 3).Trophy = 900;
  Friend(markup.toStdString(), 7).Trophy = 1000;
  // One entry loses its avatar and the first is sent twice, yet three rows are expected: the
  // duplicate is dropped, and the null falls back to the default picture.
  Server().Inject("PWF/friendsList", Fault::Edit([](JsonValue& answer) {
                    auto& entries = answer.as_array();
                    for (auto& entry : entries) {
                      if (entry.at("Name") == "Ava") entry.at("AvatarId") = nullptr;
                    }
                    entries.push_back(JsonValue(entries.front()));
                  }));
  OpenFriendsPage();

  // The friends were added with levels 12, 3 and 7, so this is not the order in which they were
  // made.
  EXPECT_THAT(Texts(u"Friend/Level"_s), ElementsAre(u"12"_s, u"7"_s, u"3"_s));
  EXPECT_THAT(Texts(u"Friend/Trophies"_s), ElementsAre(u"12,500"_s, u"1,000"_s, u"900"_s));
  EXPECT_THAT(Texts(u"Friend/Name"_s), ElementsAre(u"Ava"_s, markup, u"Bijan"_s));
  // The front row is the friend with level 12, whose avatar was made null.
  const auto* portrait = FindAll(u"Friend/Avatar"_s).front()->property("avatarImage").value<QObject*>();
  EXPECT_EQ(portrait->property("source").toString(), u"avatars/default"_s);
}

TEST_F(FriendsList, IsEmptiedWhenItCannotBeFetched) {
  Friend("Ava");
  for (const bool cancelled : {false, true}) {
    OpenFriendsPage(u"ListTab"_s);
    ASSERT_TRUE(IsShown(u"Friend"_s));
    // The rows came from a good fetch; pressing the tab fetches again and meets the fault. Old
    // rows must not outlive a failed fetch.
    Server().Inject("PWF/friendsList", cancelled ? Fault::Silence() : Fault::Status(500));
    Press(u"ListTab"_s);
    if (cancelled) CancelBlocker();
    ExpectAlert(u"Alert/FailedOperation"_s);
    EXPECT_FALSE(IsShown(u"Friend"_s));
    EXPECT_FALSE(Reacts(u"Modify"_s));
  }
}

TEST_F(FriendsList, RefusesPointlessSearchesWithoutACall) {
  Player().Name = "Dara";
  OpenFriendsPage(u"AddFriend"_s);
  EXPECT_FALSE(Reacts(u"Search/Confirm"_s));

  // One's own name and id are recognised whatever the case of their letters. The text becomes a
  // segment of the request's path, where one or two dots would mean a place and not a name.
  const std::pair<QString, QString> cases[]{
      {u"dARA"_s, u"Alert/CannotAddYourselfToFriendsList"_s},
      {QString::fromStdString(Player().Id).toUpper(), u"Alert/CannotAddYourselfToFriendsList"_s},
      {u"   "_s, u"Alert/FriendInfoIsEmpty"_s},
      {u"."_s, u"Alert/CannotFindFriend"_s},
      {u".."_s, u"Alert/CannotFindFriend"_s}};
  for (const auto& [text, key] : cases) {
    Search(text);
    ExpectAlert(key);
  }
  // The counts agree when list fetches are the only calls under this prefix, so no search went
  // out.
  EXPECT_EQ(Calls("PWF/"), Calls("PWF/friendsList"));

  Search(u"A/b?"_s);
  ExpectAlert(u"Alert/CannotFindFriend"_s);
  // The text is lowered and escaped, so its slash and question mark stay inside one path segment.
  EXPECT_EQ(Server().Log().Last("PWF/search").Name, "PWF/search/a%2Fb%3F");
}

TEST_F(FriendsList, GainsWhomTheSearchFinds) {
  Friend("Ava");
  Person("Bijan");
  OpenFriendsPage(u"AddFriend"_s);
  Search(u"Ava"_s);
  EXPECT_TRUE(IsShown(u"AlreadyFriend"_s));
  EXPECT_FALSE(IsShown(u"Result/Add"_s));

  Search(u"Bijan"_s);
  // A plain false counts as a failure; the result stays, and the same button works on the second
  // press.
  Server().Inject("PWF/addFriend", Fault::Body("false"));
  Press(u"Result/Add"_s);
  ExpectAlert(u"Alert/FailedOperation"_s);
  Press(u"Result/Add"_s);
  EXPECT_TRUE(IsShown(u"AlreadyFriend"_s));

  Press(u"Search/CloseMark"_s);
  EXPECT_THAT(Texts(u"Friend/Name"_s), testing::UnorderedElementsAre(u"Ava"_s, u"Bijan"_s));
}

TEST_F(FriendsList, AFailedSearchSaysSoAndKeepsTheTextButACancelledOneDoesNot) {
  Person("Bijan");
  OpenFriendsPage(u"AddFriend"_s);
  // TextLeft is what the field holds afterwards: the text after a failure, nothing after a
  // cancelled search.
  const struct {
    Fault Failure;
    bool Cancelled;
    QString TextLeft;
  } cases[]{{Fault::Status(500), false, u"Bijan"_s}, {Fault::Cut(), false, u"Bijan"_s}, {Fault::Silence(), true, {}}};
  for (const auto& [failure, cancelled, textLeft] : cases) {
    Server().Inject("PWF/search", failure);
    Search(u"Bijan"_s);
    if (cancelled) CancelBlocker();
    ExpectAlert(u"Alert/FailedOperation"_s);
    EXPECT_EQ(Find(u"Search/Input"_s)->property("text").toString(), textLeft);
    EXPECT_FALSE(IsShown(u"Result"_s));
  }
  Search(u"Bijan"_s);
  EXPECT_TRUE(IsShown(u"Result/Add"_s));
}

TEST_F(FriendsList, AnAnswerThatNamesNobodyFindsNobody) {
  Person("Bijan");
  OpenFriendsPage(u"AddFriend"_s);
  // An id of blanks names nobody, even beside a proper name.
  for (const char* answer : {"{}", R"({"UserId":" ","Name":"Bijan"})"}) {
    Server().Inject("PWF/search", Fault::Body(answer));
    Search(u"Bijan"_s);
    ExpectAlert(u"Alert/CannotFindFriend"_s);
    EXPECT_FALSE(IsShown(u"Result/Add"_s)) << answer;
  }
  EXPECT_EQ(Calls("PWF/addFriend"), 0);
}

TEST_F(FriendsList, LosesTheMarkedOnesAtOnce) {
  Friend("Ava");
  Friend("Bijan");
  const auto& cyrus = Friend("Cyrus");
  OpenFriendsPage(u"Modify"_s);
  EXPECT_FALSE(Reacts(u"Remove"_s));
  TapFriend(u"Cyrus"_s);
  // Cancelling drops the mark, so this friend must survive the removal below.
  Press(u"FriendsList/Cancel"_s);
  Press(u"Modify"_s);
  TapFriend(u"Ava"_s);
  TapFriend(u"Bijan"_s);

  Server().Inject("PWF/DeleteFriends", Fault::Body("false"));
  Press(u"Remove"_s);
  ExpectAlert(u"Alert/FailedOperation"_s);
  // Pressed again without marking anew: the refused removal kept both marks.
  Press(u"Remove"_s);

  EXPECT_THAT(Player().Friends, ElementsAre(cyrus.Id));
  EXPECT_THAT(Texts(u"Friend/Name"_s), ElementsAre(u"Cyrus"_s));
  EXPECT_FALSE(IsShown(u"Toggle"_s));
}

}  // namespace
}  // namespace zelmora::test
