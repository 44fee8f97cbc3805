#include <QQuickWindow>

#include "core/prefs/prefs.h"
#include "hokm/table/seats/player_controller.h"
#include "hokm_journey.h"

namespace zelmora::test {
namespace {

using standin::Fault;
using standin::hokm_wire::Address;
using standin::hokm_wire::Command;
using testing::ElementsAre;
using testing::HasSubstr;

class Talking : public HokmJourney {
 protected:
  void AllowFreeText(bool allow) { Server().Content().Room(CasualRoom).as_object()["text_chat_open"] = allow; }

  void Hear(int seat, int type, const char* message) {
    Rooms().Send(Command("ChatCmd", {{"HokmMessageType", type}, {"Message", message}}, Address(seat)));
    Advance(400ms);
  }

  void SitDownToATrickAndHold() {
    LetTheTablePlay();
    SitDown();
    HoldAtThePlayersTurn();
  }

  /// Two people wait for the player, the opponent on the left and then the mate, and the table plays to the player's
  /// turn.
  void SitDownWithPeople() {
    SeatPeople();
    SitDownToATrickAndHold();
  }

  void SeatPeople() {
    auto& server = Server();
    // Two of the regulars, with the name, face, level and trophies that they have wherever else they are seen.
    const auto regular = [&server](const char* id) -> standin::Account& {
      const auto& bot = server.Accounts().Get(id);
      auto& person = server.Accounts().AddPerson(bot.Name);
      person.Trophy = bot.Trophy;
      person.Xp = bot.Xp;
      return person;
    };
    Mate = &regular("bot-7");
    Opponent = &regular("bot-9");
    server.Matchmaking().FirstSeat = 3;
    auto& table = server.Matchmaking().OpenTracker(server.Content().Room(CasualRoom));
    table.PeopleNeeded = 3;
    server.Matchmaking().Seat(table, *Opponent);
    server.Matchmaking().Seat(table, *Mate);
  }

  standin::Account* Mate = nullptr;
  standin::Account* Opponent = nullptr;
};

using Chat = Bilingual<Talking>;

TEST_P(Chat, AnEmojiIsSentFromThePanelAndShownInEveryLanguage) {
  AllowFreeText(false);
  SitDownToATrickAndHold();
  Tap(u"OpenChat"_s);
  // It slides up from below the screen's edge: none of it shows at once.
  Advance(1ms);
  EXPECT_GE(DrawnRect(Find(u"EmojiPanel"_s)).top(), platform::Stage::Current().Window().height() - 2);
  Advance(500ms);
  ScreenshotEveryShape(u"table_emoji_panel"_s);
  const auto expectTheButtons = [this] {
    for (const QString& name : {u"OpenChat"_s, u"ChatSwitch"_s}) {
      const QQuickItem* button = Find(name);
      ASSERT_NE(button, nullptr) << name.toStdString();
      EXPECT_TRUE(button->isEnabled()) << name.toStdString();
      EXPECT_EQ(button->parentItem()->opacity(), 1.0) << name.toStdString();
    }
  };
  // The whole panel is in sight and covers the whole hand, leaving our own name free; the chat buttons stand clear
  // above its rim, whose corner stars show, and cover neither trick counter nor our own seat.
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    const QRectF window{QPointF(), QSizeF(size)};
    const QRectF panel = DrawnRect(Find(u"EmojiPanel"_s));
    EXPECT_TRUE(window.contains(panel));
    const QRectF hand = DrawnRect(Find(u"Hand"_s)) & window;
    EXPECT_TRUE(panel.contains(hand)) << hand.x() << ", " << hand.y() << ", " << hand.width() << " x " << hand.height()
                                      << " beside " << panel.x() << ", " << panel.y() << ", " << panel.width() << " x "
                                      << panel.height();
    EXPECT_FALSE(panel.intersects(DrawnRect(Find(u"LocalSeat/NamePlate"_s))));
    expectTheButtons();
    for (const QString& name : {u"OpenChat"_s, u"ChatSwitch"_s}) {
      const QRectF button = DrawnRect(Find(name));
      EXPECT_LT(button.bottom(), panel.top()) << name.toStdString();
      for (const QString& other : {u"OurTricks"_s, u"TheirTricks"_s, u"LocalSeat"_s})
        EXPECT_FALSE(button.intersects(DrawnRect(Find(other))))
            << name.toStdString() << " covers " << (button & DrawnRect(Find(other))).width() << " x "
            << (button & DrawnRect(Find(other))).height() << " of " << other.toStdString();
    }
  }
  Resize(Shapes.front().first);
  // Its own button closes it, and opens it again.
  Tap(u"OpenChat"_s);
  Advance(500ms);
  EXPECT_FALSE(IsShown(u"EmojiPanel"_s));
  expectTheButtons();
  Tap(u"OpenChat"_s);
  Advance(500ms);
  ASSERT_TRUE(IsShown(u"EmojiPanel"_s));
  EXPECT_TRUE(Rooms().Received("ChatCmd").empty());
  Tap(u"EmojiPanel/Emoji7"_s);
  Advance(400ms);
  EXPECT_THAT(Rooms().Received("ChatCmd"), ElementsAre(HasSubstr(R"("HokmMessageType":0,"Message":"7")")));
  EXPECT_FALSE(IsShown(u"EmojiPanel"_s));
  expectTheButtons();
  EXPECT_EQ(WaitFor(u"LocalTalk/ShownEmoji"_s)->property("source"), u"emoji/emoji_7"_s);

  // Text bubbles exist only in Persian; in English the left seat sends an emoji too.
  const bool persian = GetParam() == Tongue::Persian;
  Hear(1, 1, "دمت گرم، این دست مال ماست");
  if (persian) Hear(2, 1, "یک دست دیگر، حواستان باشد");
  if (!persian) Hear(2, 0, "12");
  Hear(3, 0, "5");
  EXPECT_EQ(IsShown(u"MateTalk/ChatBubble"_s), persian);
  EXPECT_EQ(IsShown(u"LeftTalk/ChatBubble"_s), persian);
  EXPECT_NE(IsShown(u"LeftTalk/ShownEmoji"_s), persian);
  ScreenshotEveryShape(u"table_chat"_s);
  // What the side seats say keeps within the window on every shape (the layout test keeps it clear of the trick).
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    for (const QString& said :
         {persian ? u"LeftTalk/ChatBubble"_s : u"LeftTalk/ShownEmoji"_s, u"RightTalk/ShownEmoji"_s}) {
      QQuickItem* shown = WaitFor(said);
      const QRectF bubble = DrawnRect(said.endsWith(u"Emoji"_s) ? shown->parentItem() : shown);
      EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(bubble)) << said.toStdString();
    }
  }
  Resize(Shapes.front().first);
}

TEST_P(Chat, TheMatesCardAddsAFriendAndAHangingRequestFailsOnce) {
  SitDownWithPeople();
  Tap(u"MateSeat/Stats"_s);
  Advance(300ms);
  EXPECT_THAT(TextOf(u"PlayerCard/Avatar"_s).toStdString(), HasSubstr(Mate->Name));
  EXPECT_THAT(TextOf(u"PlayerCard/Trophies"_s).toStdString(), HasSubstr(std::to_string(Mate->Trophy)));
  ScreenshotEveryShape(u"table_player_card"_s);

  Server().Inject("PWF/addFriend", Fault::Silence());
  Tap(u"PlayerCard/AddFriend"_s);
  Tap(u"TouchBlockCancel"_s);
  Advance(300ms);
  EXPECT_EQ(TextOf(u"MessageArea"_s), Translate(u"Alert/FailedOperation"_s));
  Tap(u"CloseButton"_s);
  // The abandoned request times out meanwhile.
  Advance(110s);
  EXPECT_FALSE(IsShown(u"MessageArea"_s));
  EXPECT_EQ(TextOf(u"PlayerCard/AddFriend"_s), Translate(u"Scene/Game/AddToFriends"_s));

  Tap(u"PlayerCard/AddFriend"_s);
  Advance(100ms);
  EXPECT_THAT(Player().Friends, ElementsAre(Mate->Id));
  EXPECT_EQ(TextOf(u"PlayerCard/AddFriend"_s), Translate(u"Scene/Game/FriendExists"_s));
}

TEST_P(Chat, AHumanOpponentsNameOffersFriendshipAndABotsDoesNot) {
  SeatPeople();
  LetTheTablePlay();
  Rooms().After("SecondDealCmd", [this] { Rooms().Hold(); });
  SitDown();
  WaitForCommand("SecondDealCmd");
  // Once the whole hand has been dealt and the fan has opened, before anybody leads.
  Advance(8s);
  ASSERT_TRUE(Rooms().Hokm().Trick.empty());
  Tap(u"RightTalk/Name"_s);
  EXPECT_FALSE(IsShown(u"FriendBubble"_s));
  Tap(u"LeftTalk/Name"_s);
  Advance(400ms);
  ScreenshotEveryShape(u"table_friend_bubble"_s);
  Tap(u"FriendBubble/AddFriend"_s);
  Advance(400ms);
  EXPECT_FALSE(IsShown(u"FriendBubble"_s));
  EXPECT_THAT(Player().Friends, ElementsAre(Opponent->Id));
  Tap(u"LeftTalk/Name"_s);
  EXPECT_EQ(TextOf(u"FriendBubble/AddFriend"_s), Translate(u"Scene/Game/FriendExists"_s));
}

TEST_P(Chat, TheOpenButtonComesInInItsOwnColourAndOpensThePanelOnceWeAreSeated) {
  AllowFreeText(false);
  SitDown();
  // Once it has slid into sight with the table's intro.
  const QRectF window{QPointF(), QSizeF(Phone)};
  ASSERT_TRUE(AdvanceUntil([&] { return IsShown(u"OpenChat"_s) && window.contains(DrawnRect(Find(u"OpenChat"_s))); }));
  ASSERT_FALSE(Get<hokm::Seats>().front()->Participant()) << "our seat already has its player";
  EXPECT_TRUE(Find(u"OpenChat"_s)->property("interactable").toBool());
  ASSERT_TRUE(AdvanceUntil([&] { return Get<hokm::Seats>().front()->Participant().has_value(); }));
  Tap(u"OpenChat"_s);
  Advance(500ms);
  EXPECT_TRUE(IsShown(u"EmojiPanel"_s));
}

// Neither the emoji panel nor the friend bubble is a dialog, and nothing of them covers the leave button; still the
// back key takes either of them down first, and asks nothing in that press, as it would of anything else lying open.
TEST_P(Chat, TheBackKeyFirstTakesDownAnOpenEmojiPanelOrFriendBubble) {
  SitDownWithPeople();
  Advance(1500ms);
  const std::vector<std::pair<QString, QString>> openers{{u"OpenChat"_s, u"EmojiPanel"_s},
                                                         {u"LeftTalk/Name"_s, u"FriendBubble"_s}};
  for (const auto& [opener, shown] : openers) {
    Tap(opener);
    Advance(500ms);
    ASSERT_TRUE(IsShown(shown)) << shown.toStdString();
    PressBack();
    Advance(500ms);
    EXPECT_FALSE(IsShown(u"QuitDialog"_s)) << shown.toStdString();
    EXPECT_FALSE(IsShown(shown)) << shown.toStdString();
    // With nothing left open, the next press asks as the leave button does.
    PressBack();
    Advance(300ms);
    EXPECT_TRUE(IsShown(u"QuitDialog"_s)) << shown.toStdString();
    PressBack();
    Advance(300ms);
    ASSERT_FALSE(IsShown(u"QuitDialog"_s)) << shown.toStdString();
  }
  EXPECT_THAT(Rooms().Received("RequestLeaveCmd"), testing::IsEmpty());
}

ZELMORA_IN_BOTH_LANGUAGES(Chat);

using PersianChat = Talking;

TEST_F(PersianChat, TheEmojiPanelClosesByItselfAndAtATouchElsewhere) {
  AllowFreeText(false);
  SitDownAndHold();
  Tap(u"OpenChat"_s);
  Advance(6s);
  EXPECT_TRUE(IsShown(u"EmojiPanel"_s));
  Advance(1s);
  EXPECT_FALSE(IsShown(u"EmojiPanel"_s));

  Tap(u"OpenChat"_s);
  Advance(500ms);
  Tap(u"MateSeat/Stats"_s);
  Advance(500ms);
  EXPECT_FALSE(IsShown(u"EmojiPanel"_s));
  EXPECT_FALSE(IsShown(u"PlayerCard"_s)) << "The mate is a bot.";
}

// Whatever a side seat says grows out of the point of the bubble's tail over the portrait, and the point stays put.
TEST_F(PersianChat, ASideSeatsBubbleGrowsOutOfItsTailsPoint) {
  AllowFreeText(true);
  SitDownToATrickAndHold();
  for (const auto& [seat, type, message, talk] :
       {std::tuple(2, 1, "یک دست دیگر، حواستان باشد", u"LeftTalk"_s), std::tuple(3, 0, "5", u"RightTalk"_s)}) {
    SCOPED_TRACE(talk.toStdString());
    Rooms().Send(Command("ChatCmd", {{"HokmMessageType", type}, {"Message", message}}, Address(seat)));
    std::vector<QPointF> points;
    for (int frame = 0; frame < 12; ++frame) {
      Advance(33ms);
      if (const QRectF tail = DrawnRect(WaitFor(talk + u"/Tail"_s)); !tail.isEmpty()) {
        points.emplace_back(tail.center().x(), tail.bottom());
      }
    }
    ASSERT_GE(points.size(), 8U);
    for (const QPointF& point : points)
      EXPECT_LT(QLineF(point, points.back()).length(), 1.5) << point.x() << ", " << point.y();
    Advance(5s);
  }
}

// Text bubbles exist only in Persian.
TEST_F(PersianChat, FreeTextIsTypedSentAndEchoedAsPlainText) {
  AllowFreeText(true);
  SitDownToATrickAndHold();
  Tap(u"OpenChat"_s);
  PressKey(Qt::Key_Return);
  const QString greeting = u"سلام یار، این دست را می‌بریم"_s;
  Tap(u"OpenChat"_s);
  Type(greeting);
  ScreenshotEveryShape(u"table_typing"_s);
  // What is being typed shows clear of the trick and of the player's own seat, in front of which the card will land.
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    const QRectF field = DrawnRect(WaitFor(u"ChatField"_s));
    const QRectF trick = DrawnRect(Find(u"Board"_s));
    ASSERT_FALSE(trick.isEmpty());
    EXPECT_FALSE(field.intersects(trick));
    EXPECT_FALSE(field.intersects(DrawnRect(Find(u"LocalSeat"_s))));
    // It lies on a bar across the foot of the screen, which leaves no slice of the hand in sight under it.
    const QRectF bar = DrawnRect(Find(u"ChatBar"_s));
    EXPECT_TRUE(bar.contains(field));
    EXPECT_LE(bar.left(), 0);
    EXPECT_GE(bar.right(), size.width());
    EXPECT_GE(bar.bottom(), size.height());
    const QImage frame = Grab();
    for (const double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const QColor under =
          frame.pixelColor(QPointF(size.width() * share, (field.bottom() + size.height()) / 2).toPoint());
      EXPECT_LT(under.lightnessF(), 0.35) << share << ": " << under.name().toStdString();
    }
  }
  Resize(Shapes.front().first);
  PressKey(Qt::Key_Return);
  Advance(400ms);
  EXPECT_THAT(Rooms().Received("ChatCmd"), ElementsAre(HasSubstr(R"("HokmMessageType":1)")));
  EXPECT_EQ(TextOf(u"LocalTalk/ChatBubble"_s), greeting);
  EXPECT_FALSE(IsShown(u"EmojiPanel"_s));

  // Markup that a player types is said as it stands.
  Advance(3s);
  Tap(u"OpenChat"_s);
  Type(u"سلام <b>یار"_s);
  PressKey(Qt::Key_Return);
  Advance(400ms);
  EXPECT_THAT(Rooms().Received("ChatCmd"), testing::SizeIs(2));
  EXPECT_EQ(TextOf(u"LocalTalk/ChatBubble"_s), u"سلام <b>یار"_s);
}

TEST_F(PersianChat, APhraseThatTheRoomOffersIsPickedAndSaid) {
  Rooms().Script().Autoplay = true;
  SitDown();
  WaitFor(u"Phrase"_s, 120s);
  // Once the seat that took the trick is back in its place.
  Advance(1200ms);
  ScreenshotEveryShape(u"table_phrases"_s);
  // Each side's phrases stand on a panel, which keeps clear of what every seat shows of itself on every shape.
  std::vector<QQuickItem*> kept = FindAll(u"NamePlate"_s);
  ASSERT_EQ(kept.size(), 4U);
  for (const QString& name :
       {u"OurTricks"_s, u"TheirTricks"_s, u"LocalSeat"_s, u"MateSeat"_s, u"LeftSeat"_s, u"RightSeat"_s}) {
    kept.push_back(Find(name));
  }
  const auto rectOf = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
  for (const auto& [size, ending] : Shapes) {
    Resize(size);
    const std::vector<QQuickItem*> panels = FindAll(u"PhrasePanel"_s);
    ASSERT_FALSE(panels.empty());
    for (QQuickItem* panel : panels) {
      EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(rectOf(panel))) << size.height() << " high";
      for (QQuickItem* item : kept) {
        EXPECT_FALSE(rectOf(panel).intersects(rectOf(item)))
            << size.width() << " x " << size.height() << ": a phrase panel covers " << item->objectName().toStdString()
            << " of " << item->parentItem()->objectName().toStdString();
      }
    }
  }
  Resize(Phone);
  const QString phrase = TextOf(u"Phrase"_s);
  Tap(u"Phrase"_s);
  Advance(400ms);
  EXPECT_THAT(Rooms().Received("SenarioActionCmd"), testing::SizeIs(1));
  EXPECT_EQ(TextOf(u"LocalTalk/ChatBubble"_s), phrase);
  EXPECT_FALSE(IsShown(u"Phrase"_s));
}

TEST_F(PersianChat, MutingSilencesTheTableUntilItIsUndone) {
  AllowFreeText(false);
  SitDownAndHold();
  for (const bool muted : {true, false}) {
    Tap(u"ChatSwitch"_s);
    EXPECT_EQ(core::Prefs::IsChatMute.Get(), muted);
    Hear(1, 1, "سلام");
    Hear(3, 0, "5");
    Tap(u"OpenChat"_s);
    Advance(400ms);
    for (const auto& part : {u"ChatBubble"_s, u"ShownEmoji"_s, u"EmojiPanel"_s}) EXPECT_NE(IsShown(part), muted);
  }
}

}  // namespace
}  // namespace zelmora::test
