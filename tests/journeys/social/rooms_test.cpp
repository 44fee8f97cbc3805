#include "standin/room/rooms.h"

#include "journeys/social/social_journey.h"
#include "session/wallet/wallet.h"
#include "social/rooms/pwf_invitations_list_view.h"
#include "social/rooms/pwf_start_button.h"
#include "standin/matchmaking/matchmaker.h"
#include "support/journey/hokm_steps.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

using standin::Fault;
using standin::JsonValue;
using testing::ElementsAre;

class PrivateRooms : public SocialJourney {
 protected:
  PrivateRooms() { Config()["PWFEntry"] = Entry; }

  // A write goes into the content that the server holds, so it belongs before the page is opened.
  standin::JsonObject& Config() { return Server().Content()["Config"].at("data").as_object(); }
  QString ShownCode() { return Find(u"Code/Input"_s)->property("text").toString(); }
  int Coins() { return Get<session::Wallet>().Balance(session::CurrencyType::Coin); }

  // Joins with the code already in the field. A guest's window has neither share button nor share
  // message, unlike the host's. The assertion ends this helper alone, and the calling test runs
  // on.
  void JoinAndWait() {
    Press(u"Start"_s);
    ASSERT_TRUE(IsShown(u"PrivateRoom"_s));
    EXPECT_FALSE(IsShown(u"Share"_s));
    EXPECT_FALSE(IsShown(u"ShareMessage"_s));
  }

  static constexpr int Entry = 150;
};

TEST_F(PrivateRooms, TheHostInvitesPlaysPaysOnceAndComesBack) {
  // Exactly one entry, so a single payment must bring the balance to 0.
  Player().Coins = Entry;
  Friend("Ava");
  const auto& bijan = Friend("Bijan");
  Server().Rooms().Script() = {.TricksPerRound = 1, .HandPerMatch = 1};
  OpenFriendsPage(u"CreateTab"_s);
  EXPECT_EQ(TextOf(u"Price"_s), u"150"_s);
  EXPECT_EQ(TextOf(u"PaidAtStart"_s), Translate(u"Page/PlayWithFriends/EntryAtStart"_s));
  // The rounds begin at their upper end, and two steps down reach the lower one, which the request
  // below gives as 3.
  EXPECT_FALSE(Reacts(u"MoreRounds"_s));
  Press(u"FewerRounds"_s);
  Press(u"FewerRounds"_s);
  EXPECT_FALSE(Reacts(u"FewerRounds"_s));
  TapFriend(u"Ava"_s);
  // With room for one guest the second tap takes the mark from the first friend, so the request
  // names the second alone.
  TapFriend(u"Bijan"_s);
  Press(u"Start"_s);

  EXPECT_EQ(Server().Log().Last("matchmaking/pwf/create").Body,
            (standin::JsonObject{{"Rounds", 3}, {"InvitedUsers", standin::JsonArray{JsonValue(bijan.Id)}}}));
  // The room is made, and its window says that the entry is paid at the start, which is when the balance falls.
  EXPECT_EQ(TextOf(u"PrivateRoom/EntryNote"_s), Translate(u"Dialog/PwfMatchMaking/EntryNote"_s, {u"150"_s}));
  EXPECT_EQ(Coins(), Entry);
  // The share button's text serves as the room's code.
  Server().Friends().JoinRoom(bijan, TextOf(u"Share"_s).toStdString());
  WaitForScene(core::Scenes::Game);
  // The payment may come after the scene has changed, so the wait is for a changed balance.
  ASSERT_TRUE(AdvanceUntil([this] { return Coins() != Entry; }));
  EXPECT_EQ(Coins(), 0);

  Server().Rooms().Autoplay();
  WaitFor(u"MessageArea"_s, 180s);
  Tap(u"CloseButton"_s);
  WaitForScene(core::Scenes::MainMenu);
  Advance(2s);
  // Back in the menu the wallet must agree with the server's account, whatever the match brought.
  EXPECT_EQ(Coins(), Player().Coins);
  EXPECT_EQ(FindAll(u"FriendsList/Friend"_s).size(), 2U);
  EXPECT_FALSE(HasAlert());
}

TEST_F(PrivateRooms, ALargeEntryIsShownWithItsThousandsGrouped) {
  Config()["PWFEntry"] = 12500;
  OpenFriendsPage(u"CreateTab"_s);
  EXPECT_EQ(TextOf(u"Price"_s), u"12,500"_s);
}

TEST_F(PrivateRooms, ALargerRoomTakesSeveralGuestsButNobodyWithoutTheEntry) {
  Config()["PWFMaxPlayer"] = 4;
  // 149 coins against an entry of 150: one short.
  Player().Coins = Entry - 1;
  Friend("Ava");
  Friend("Bijan");
  OpenFriendsPage(u"CreateTab"_s);
  TapFriend(u"Ava"_s);
  TapFriend(u"Bijan"_s);
  // Four places leave three for guests, so here both marks stay.
  EXPECT_EQ(FindAll(u"Toggle/Mark"_s).size(), 2U);

  Press(u"Start"_s);
  EXPECT_TRUE(IsShown(u"ActionButton"_s));
  ExpectAlert(u"Alert/NotEnoughCoinToPlayWithFrineds"_s);
  EXPECT_EQ(Calls("matchmaking/pwf/create"), 0);
}

TEST_F(PrivateRooms, AnEmptyRoomIsSharedAndCancelled) {
  Player().Name = "Dara";
  // A token with characters that have a meaning in a link. The message shows it plain, while the
  // link and the cancel call carry it escaped as a%26b%23.
  Server().Inject("matchmaking/pwf/create", Fault::Edit([](JsonValue& room) { room.at("MatchToken") = "a&b#"; }));
  // The token was changed on its way to the client, so the yes to its cancelling is supplied here.
  Server().Inject("matchmaking/pwf/cancel", Fault::Body("true"));
  OpenFriendsPage(u"CreateTab"_s);
  Press(u"Start"_s);
  PressBack();
  // The back key must not have closed the room, or there would be nothing left to share.
  Press(u"Share"_s);

  const auto link = QString::fromStdString(Server().BaseUrl()) + u"Pages/joinRoom.html?code=a%26b%23"_s;
  EXPECT_THAT(
      Device().Log().Calls(DeviceService::Sharing),
      ElementsAre(Translate(u"Pwf Invitation Message"_s, {ui::CustomText::Isolated(u"Dara"_s), u"a&b#"_s, link})));

  Press(u"PrivateRoom/CloseMark"_s);
  ExpectAlert(u"Alert/StopMatchMaking"_s);
  EXPECT_EQ(Server().Log().Last("matchmaking/pwf/cancel").Name, "matchmaking/pwf/cancel/a%26b%23");
}

TEST_F(PrivateRooms, NeitherExpiryNorTheBlockerSendsACancel) {
  OpenFriendsPage(u"CreateTab"_s);
  Server().Inject("matchmaking/pwf/create", Fault::Edit([this](JsonValue& room) {
                    // The room ends 3 s after it is made, by the server's clock.
                    room.at("ExpiersAtUTC") = standin::DateText(Server().Now() + 3s);
                  }));
  Press(u"Start"_s);
  ASSERT_TRUE(IsShown(u"PrivateRoom"_s));
  Advance(3s);
  EXPECT_FALSE(IsShown(u"PrivateRoom"_s));
  EXPECT_FALSE(HasAlert());

  // This time the create call gets no answer and the player gives up the wait, so the client knows
  // of no room to cancel.
  Server().Inject("matchmaking/pwf/create", Fault::Silence());
  Press(u"Start"_s);
  CancelBlocker();
  ExpectAlert(u"Alert/FailedOperation"_s);
  EXPECT_EQ(Calls("matchmaking/pwf/cancel"), 0);
}

TEST_F(PrivateRooms, ARoomThatFillsInItsLastSecondIsPlayed) {
  Config()["PWFMaxPlayer"] = 4;
  Config()["PWFMatchMakingWaitSec"] = 10;
  // The host's whole purse is one entry; 0 at the end shows that the match was paid for.
  Player().Coins = Entry;
  OpenFriendsPage(u"CreateTab"_s);
  Press(u"Start"_s);
  const auto code = TextOf(u"Share"_s).toStdString();
  // The server hears of the last guest 9.4 s after it made the room; its players are handed on a second later.
  Advance(8'700ms);
  // Three guests and the host fill the four places.
  for (const auto* name : {"Ava", "Bijan", "Cyrus"}) Server().Friends().JoinRoom(Person(name), code);
  WaitForScene(core::Scenes::Game);
  EXPECT_TRUE(Get<core::SceneManager>().SceneChangeDataContainer().MainMenuToGameSceneData->IsFriendlyMatch);
  EXPECT_EQ(Player().Coins, 0);
}

TEST_F(PrivateRooms, AnInvitationLeadsFromTheToastToTheTable) {
  StartAtHome(*this);
  EXPECT_FALSE(IsShown(u"FriendsTab/Badge"_s));
  const auto code = InvitedBy(Person("Ava"));
  EXPECT_TRUE(IsShown(u"FriendsTab/Badge"_s));
  EXPECT_TRUE(TextOf(u"InvitationToast"_s)
                  .contains(Translate(u"Alert/UserInvitesYou"_s, {ui::CustomText::Isolated(u"Ava"_s)})));

  Press(u"InvitationToast/View"_s);
  EXPECT_FALSE(IsShown(u"InvitationToast"_s));
  Press(u"Invitation/Choose"_s);
  EXPECT_EQ(ShownCode(), code);
  JoinAndWait();
  EXPECT_FALSE(IsShown(u"FriendsTab/Badge"_s));
  WaitForScene(core::Scenes::Game);
  EXPECT_TRUE(Get<core::SceneManager>().SceneChangeDataContainer().MainMenuToGameSceneData->IsFriendlyMatch);
}

TEST_F(PrivateRooms, TheJoinTabFollowsTheInvitationsWithoutToasts) {
  // Sent before the game starts, so the badge must be there from the beginning.
  const auto first = InvitedBy(Person("Ava"));
  StartAtHome(*this);
  EXPECT_TRUE(IsShown(u"FriendsTab/Badge"_s));
  OpenFriendsPage(u"JoinTab"_s);
  auto& nameless = Person("");
  const auto second = InvitedBy(nameless);
  EXPECT_FALSE(IsShown(u"InvitationToast"_s));
  // With no name to show, the row falls back to the sender's id.
  EXPECT_TRUE(TextOf(u"Invitation"_s).contains(QString::fromStdString(nameless.Id)));

  Press(u"Invitation/Choose"_s);
  EXPECT_EQ(ShownCode(), second);
  // The newest invitation stands first. Once it is chosen, the same path leads to the older row.
  Press(u"Invitation/Choose"_s);
  EXPECT_EQ(ShownCode(), first);

  // A refused decline keeps both rows; the second press, answered normally, takes one away.
  Server().Inject("matchmaking/pwf/invitationCancel", Fault::Body("false"));
  Press(u"Invitation/Decline"_s);
  ExpectAlert(u"Alert/FailedOperation"_s);
  EXPECT_EQ(FindAll(u"Invitation"_s).size(), 2U);
  Press(u"Invitation/Decline"_s);
  EXPECT_EQ(FindAll(u"Invitation"_s).size(), 1U);

  // The push carries the whole list, so an empty one clears the rows and the badge.
  Server().Push(standin::PushKind::FriendlyInvitationsUpdate, standin::JsonArray{});
  Advance(100ms);
  EXPECT_FALSE(IsShown(u"Invitation"_s));
  EXPECT_FALSE(IsShown(u"FriendsTab/Badge"_s));
}

TEST_F(PrivateRooms, ThousandsOfInvitationsInOnePushKeepTheNewestHundredInAFewRowViews) {
  constexpr int Pushed = 2000;
  StartAtHome(*this);
  OpenFriendsPage(u"JoinTab"_s);
  standin::JsonArray invitations;
  // The end moves on by 10 ms per index: number 1900 ends after 10 + 19 = 29 s and number 1999
  // after 29.99 s. The names carry markup and a right-to-left override, and the markup must show
  // as plain text.
  for (int index = 0; index < Pushed; ++index) {
    const std::string number = std::to_string(index);
    invitations.push_back(standin::JsonObject{
        {"MatchToken", "T" + number},
        {"ExpiersAtUTC", standin::DateText(Server().Now() + 10s + std::chrono::milliseconds(10 * index))},
        {"Sender", standin::JsonObject{{"UserId", "u" + number}, {"Name", "<b>S" + number + "</b>\u202e"}}},
        {"FriendlyMatchConfig", standin::JsonObject{{"Rounds", 3}}}});
  }
  Server().Push(standin::PushKind::FriendlyInvitationsUpdate, invitations);
  Advance(100ms);

  const auto* list = Find<social::PwfInvitationsListView>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), social::PwfInvitationsListView::MaxInvitations);
  // The list counts its records, while row views exist for a handful of them.
  EXPECT_LE(FindAll(u"Invitation"_s).size(), 8U);
  EXPECT_TRUE(TextOf(u"JoinRoom"_s).contains(u"<b>S1900</b>"_s));
  EXPECT_FALSE(TextOf(u"JoinRoom"_s).contains(u"<b>S1899</b>"_s));

  // Those kept all end in the same second, and only they are cancelled, each once.
  Advance(90s);
  EXPECT_EQ(list->Count(), 0U);
  EXPECT_EQ(Calls("matchmaking/pwf/invitationCancel/T1900"), 1);
  EXPECT_EQ(Calls("matchmaking/pwf/invitationCancel/T1999"), 1);
  EXPECT_EQ(Calls("matchmaking/pwf/invitationCancel/T1899"), 0);
}

TEST_F(PrivateRooms, AnUpdateKeepsTheLastRecordOfATokenAndItsCountdownRunsOn) {
  StartAtHome(*this);
  OpenFriendsPage(u"JoinTab"_s);
  // The end is a fixed moment, worked out when the record is made, so pushing the same array later
  // brings the same end.
  const auto invitation = [this](const char* token, const char* name) {
    return standin::JsonObject{{"MatchToken", token},
                               {"ExpiersAtUTC", standin::DateText(Server().Now() + 10500ms)},
                               {"Sender", standin::JsonObject{{"UserId", name}, {"Name", name}}},
                               {"FriendlyMatchConfig", standin::JsonObject{{"Rounds", 3}}}};
  };
  const standin::JsonArray invitations{invitation("T1", "Ava"), invitation("T2", "Cyrus"), invitation("T1", "Bijan")};
  Server().Push(standin::PushKind::FriendlyInvitationsUpdate, invitations);
  Advance(500ms);
  // Three records with two tokens make two rows.
  ASSERT_EQ(FindAll(u"Invitation"_s).size(), 2U);
  const QString shown = TextOf(u"JoinRoom"_s);
  EXPECT_TRUE(shown.contains(u"Bijan"_s));
  EXPECT_FALSE(shown.contains(u"Ava"_s));
  EXPECT_LT(shown.indexOf(u"Bijan"_s), shown.indexOf(u"Cyrus"_s));

  // The same list again, in the middle of a second, neither restarts nor skips a countdown.
  Server().Push(standin::PushKind::FriendlyInvitationsUpdate, invitations);
  Advance(100ms);
  // The text includes the countdowns, so one that restarted or skipped would show.
  EXPECT_EQ(TextOf(u"JoinRoom"_s), shown);
}

TEST_F(PrivateRooms, AnInvitationListThatCannotBeHadIsEmptiedAndOnlyAFailureIsTold) {
  InvitedBy(Person("Ava"));
  InvitedBy(Person("Bijan"));
  OpenFriendsPage(u"JoinTab"_s);
  ASSERT_EQ(FindAll(u"Invitation"_s).size(), 2U);
  // Two requests, each failing once outright and once by a silence that the player cancels.
  const struct {
    std::string Request;
    Fault Failure;
    bool Cancelled;
  } cases[]{{"matchmaking/pwf/Invitations", Fault::Status(500), false},
            {"matchmaking/pwf/Invitations", Fault::Silence(), true},
            {"matchmaking/pwf/invitationCancel", Fault::Status(500), false},
            {"matchmaking/pwf/invitationCancel", Fault::Silence(), true}};
  for (const auto& [request, failure, cancelled] : cases) {
    SCOPED_TRACE(request);
    // Reloads without a fault first, as the pass before left the list empty.
    Press(u"JoinTab"_s);
    ASSERT_EQ(FindAll(u"Invitation"_s).size(), 2U);
    Server().Inject(request, failure);
    // The request's ending tells what to press: a cancel comes from Decline, a list from the tab.
    Press(request.ends_with("Cancel") ? u"Invitation/Decline"_s : u"JoinTab"_s);
    if (cancelled) {
      CancelBlocker();
      // Leaves time for an alert to come up before its absence is checked.
      Advance(300ms);
      EXPECT_FALSE(HasAlert());
    } else {
      ExpectAlert(u"Alert/FailedOperation"_s);
    }
    // A decline that meets an error or no answer empties the list too, unlike a plain false, which
    // keeps the rows.
    EXPECT_FALSE(IsShown(u"Invitation"_s));
  }
  // Both return, so the failed declines cancelled nothing on the server.
  Press(u"JoinTab"_s);
  EXPECT_EQ(FindAll(u"Invitation"_s).size(), 2U);
}

TEST_F(PrivateRooms, AnExpiringInvitationDisturbsNeitherAJoinNorTheOtherRows) {
  const auto expired = InvitedBy(Person("Ava"));
  const auto expiring = InvitedBy(Person("Bijan"));
  const auto valid = InvitedBy(Person("Cyrus"));
  OpenFriendsPage();
  // In the fetched list one invitation is already over, one has 4 s left and the third keeps its
  // own time.
  Server().Inject("matchmaking/pwf/Invitations", Fault::Edit([this](JsonValue& list) {
                    for (auto& invitation : list.as_array()) {
                      const auto& name = invitation.at("Sender").at("Name");
                      if (name == "Ava") invitation.at("ExpiersAtUTC") = standin::DateText(Server().Now() - 1s);
                      if (name == "Bijan") invitation.at("ExpiersAtUTC") = standin::DateText(Server().Now() + 4s);
                    }
                  }));
  // Stays in force for later cancel calls, so both of those made below fail, and neither may raise
  // an alert.
  Server().Inject("matchmaking/pwf/invitationCancel", Fault::Status(500).Always());
  Server().Inject("matchmaking/pwf/join", Fault::Silence());
  Press(u"JoinTab"_s);
  // The expired one is cancelled once on arrival and gets no row.
  EXPECT_EQ(Calls("matchmaking/pwf/invitationCancel/" + expired.toStdString()), 1);
  EXPECT_EQ(FindAll(u"Invitation"_s).size(), 2U);

  Fill(u"Code/Input"_s, valid);
  Press(u"Start"_s);
  // The second invitation ends while the join still waits for its answer: its row goes and the
  // blocker stays.
  Advance(4s);
  EXPECT_EQ(Calls("matchmaking/pwf/invitationCancel/" + expiring.toStdString()), 1);
  EXPECT_EQ(FindAll(u"Invitation"_s).size(), 1U);
  EXPECT_TRUE(IsShown(u"TouchBlock"_s));
  EXPECT_FALSE(HasAlert());
}

// A Persian sentence that opens with a Latin name still reads from the right: the name first, the «!» at its end.
TEST_F(PrivateRooms, AnInvitationFromALatinNameReadsRightToLeftInPersian) {
  Speak(Tongue::Persian);
  StartAtHome(*this);
  // Finds the text under the holder that carries the name, or null if there is none.
  const auto textOf = [this](const QString& holder) -> ui::CustomText* {
    for (auto* text : Find(holder)->findChildren<ui::CustomText*>()) {
      if (text->Text().contains(u"Tavoos576"_s)) return text;
    }
    return nullptr;
  };
  InvitedBy(Person("Tavoos576"));
  const auto* toast = textOf(u"InvitationToast"_s);
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->ReadsRightToLeft());
  EXPECT_TRUE(toast->DisplayText().contains(u"Tavoos576"_s)) << "the name keeps its own digits";
  Press(u"InvitationToast/View"_s);
  const auto* row = textOf(u"Invitation"_s);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->ReadsRightToLeft());
  EXPECT_EQ(row->EffectiveAlignment(), Qt::AlignRight);
}

TEST_F(PrivateRooms, ACodeIsTypedFromLeftToRightAlsoInPersianDigits) {
  Speak(Tongue::Persian);
  const auto code = QString::fromStdString(Server().Friends().CreateRoom(Person("Ava"), 3));
  OpenFriendsPage(u"JoinTab"_s);
  Fill(u"Code/Input"_s, u"X0Y"_s);
  EXPECT_FALSE(Reacts(u"Start"_s));
  // The Z fills the fourth box and the 9 finds no room.
  Type(u"Z9"_s);
  EXPECT_EQ(ShownCode(), u"X0YZ"_s);
  const auto boxes = FindAll(u"Code/Box"_s);
  // The first box stands left of the last one although the page is in Persian.
  EXPECT_LT(PointOf(boxes.front()).x(), PointOf(boxes.back()).x());
  Press(u"Start"_s);
  ExpectAlert(u"Alert/FailedOperation"_s);

  // One emoji is two units of UTF-16 and one character: it takes one box, whole, and fills no other.
  for (const QString& typed : {u"😀12"_s, u"1😀2"_s}) {
    Fill(u"Code/Input"_s, typed);
    EXPECT_FALSE(Reacts(u"Start"_s)) << typed.toStdString();
    // Three filled boxes and the unseen input behind them.
    const QStringList shown = TextOf(u"Code"_s).split(u'\n');
    EXPECT_EQ(shown.size(), 4) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"😀"_s));
  }
  // The input's limit is the boxes in characters too, so the rest of the code still finds room.
  for (const QString& typed : {u"😀123"_s, u"e\u0301123"_s}) {
    // Fills in three characters, then types the last one and a surplus 4, which is dropped. The
    // second sample opens with an e and a combining accent, again two units and one character.
    Fill(u"Code/Input"_s, typed.chopped(1));
    Type(typed.right(1) + u"4"_s);
    EXPECT_EQ(ShownCode(), typed);
    EXPECT_TRUE(Reacts(u"Start"_s)) << typed.toStdString();
  }

  // A press that reaches start past its disabled look joins nothing with a code that does not fill the boxes.
  const int joins = Calls("matchmaking/pwf/join");
  for (const QString& typed : {QString(), u"12"_s}) {
    Fill(u"Code/Input"_s, typed);
    // Dispatches the click itself, past the look of the button, so the check behind it is what is
    // tested.
    Find<social::PwfStartButton>()->OnButtonClicked.Dispatch();
    Advance(300ms);
    EXPECT_FALSE(IsShown(u"PrivateRoom"_s)) << typed.toStdString();
    EXPECT_FALSE(HasAlert());
    EXPECT_EQ(Calls("matchmaking/pwf/join"), joins);
  }

  QString persian;
  // Adds the digit's value to the Persian zero, so 7 becomes ۷. This needs a code made of digits
  // alone. That the room opens shows that they are taken for the plain ones.
  for (const QChar digit : code) persian += QChar(u'۰' + digit.digitValue());
  Fill(u"Code/Input"_s, persian);
  JoinAndWait();
}

TEST_F(PrivateRooms, ALinkFillsInItsCodeOnce) {
  StartToMenu(u"kesharo://joinroom?AB12"_s);
  DismissPrompts(*this);
  // The boxes' texts are joined by line breaks; without them the first four characters are the
  // code.
  EXPECT_EQ(TextOf(u"Code"_s).remove(u'\n').left(4), u"AB12"_s);
  Press(u"JoinTab"_s);
  // Loading the tab anew must not fill in the used code again.
  EXPECT_EQ(ShownCode(), QString());

  // The link arrives while the tab is still loading.
  const auto code = QString::fromStdString(Server().Friends().CreateRoom(Person("Ava"), 3));
  // Loading takes 2 s and the link comes in meanwhile. After 3 s its code must stand in the field,
  // not wiped by the loading that ended later.
  Server().Inject("matchmaking/pwf/Invitations", Fault::Delay(2s));
  Press(u"JoinTab"_s);
  Device().Links().Deliver(u"kesharo://joinroom?"_s + code);
  Advance(3s);
  EXPECT_EQ(ShownCode(), code);
  JoinAndWait();
}

}  // namespace
}  // namespace zelmora::test
