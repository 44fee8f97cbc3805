#include <optional>
#include <set>

#include "journeys/social/social_journey.h"
#include "ui/text/custom_text.h"
#include "ui/widgets/custom_image.h"

namespace zelmora::test {
namespace {

class SocialScreens : public SocialJourney, public testing::WithParamInterface<Tongue> {
 protected:
  SocialScreens() { Speak(GetParam()); }

  std::string Name(const char* english, const char* persian) {
    return GetParam() == Tongue::English ? english : persian;
  }
};

ZELMORA_IN_BOTH_LANGUAGES(SocialScreens);

TEST_P(SocialScreens, PlayingWithFriends) {
  OpenFriendsPage();
  ScreenshotEveryShape(u"social_friends_empty"_s);
  Press(u"JoinTab"_s);
  ScreenshotEveryShape(u"social_join_empty"_s);

  // Sara, and three of the regulars, who bring the level and trophies that they have wherever else they are seen.
  std::vector<standin::Account*> friends{&Friend(Name("Sara", "سارا"), 9)};
  friends.front()->Trophy = 1450;
  for (const auto& name : {Name("Roya", "رؤیا"), Name("Mahtab", "مهتاب"), Name("Sohrab", "سهراب")}) {
    const auto regulars = Server().Accounts().Where([&name](const standin::Account& bot) { return bot.Name == name; });
    ASSERT_EQ(regulars.size(), 1u) << name;
    auto& person = *friends.emplace_back(&Friend(name));
    person.Xp = regulars.front()->Xp;
    person.Trophy = regulars.front()->Trophy;
  }
  Press(u"ListTab"_s);
  ScreenshotEveryShape(u"social_friends"_s);
  const auto addColour = [this] {
    auto* add = Find(u"AddFriend"_s);
    return add->findChild<ui::CustomImage*>()->isVisible()
               ? add->findChild<ui::CustomImage*>()->Color()
               : add->findChild<ui::CustomText*>()->property("color").value<QColor>();
  };
  const QColor enabled = addColour();
  Press(u"Modify"_s);
  TapFriend(QString::fromStdString(friends[1]->Name));
  // The add button stays, greyed, and cannot be pressed.
  EXPECT_NE(addColour(), enabled);
  EXPECT_FALSE(Find(u"AddFriend"_s)->property("interactable").toBool());
  ScreenshotEveryShape(u"social_friends_modify"_s);
  Press(u"FriendsList/Cancel"_s);
  EXPECT_EQ(addColour(), enabled);
  Press(u"AddFriend"_s);
  Fill(u"Search/Input"_s, QString::fromStdString(Person(Name("Bijan", "بیژن"), 4).Name));
  Press(u"Search/Confirm"_s);
  ScreenshotEveryShape(u"social_search"_s);
  Press(u"Search/CloseMark"_s);

  InvitedBy(*friends[0], 7);
  Advance(1s);
  ScreenshotEveryShape(u"social_toast"_s);
  Press(u"InvitationToast/View"_s);
  InvitedBy(*friends[3], 5);
  Press(u"Invitation/Choose"_s);
  ScreenshotEveryShape(u"social_join"_s);

  Press(u"CreateTab"_s);
  TapFriend(QString::fromStdString(friends[1]->Name));
  // The number of rounds is written in the language's digits.
  EXPECT_EQ(Find(u"Rounds"_s)->property("label").value<ui::CustomText*>()->DisplayText(),
            QString::fromStdString(Name("7", "۷")));
  ScreenshotEveryShape(u"social_create"_s);
  Press(u"Start"_s);
  Server().Friends().JoinRoom(*friends[1], Find(u"Share"_s)->property("text").toString().toStdString());
  Advance(1200ms);
  // The seats that nobody has taken yet say so and keep turning through faces.
  const auto portraitOf = [this](const QString& seat) {
    return Find(seat)->property("avatar").value<QObject*>()->property("avatarImage").value<QQuickItem*>();
  };
  const auto faceOf = [&](const QString& seat) { return portraitOf(seat)->property("source").toString(); };
  // Faded, so that a face turning on an open seat never reads as a player who sits there.
  EXPECT_EQ(portraitOf(u"TeammateSeat"_s)->opacity(), 1);
  EXPECT_LT(portraitOf(u"FirstOpponentSeat"_s)->opacity(), 1);
  EXPECT_LT(portraitOf(u"SecondOpponentSeat"_s)->opacity(), 1);
  EXPECT_TRUE(ShowsText(Translate(u"Dialog/MatchMaking/UnknownPlayer"_s)));
  for (const auto& seat : {u"FirstOpponentSeat"_s, u"SecondOpponentSeat"_s}) {
    std::set<QString> faces;
    for (int turn = 0; turn < 3; ++turn, Advance(100ms)) faces.insert(faceOf(seat));
    EXPECT_GT(faces.size(), 1) << seat.toStdString();
  }
  // The window, with the line on the entry, stands between the header's rail and the footer's on every shape.
  ASSERT_TRUE(IsShown(u"PrivateRoom/EntryNote"_s));
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    Advance(300ms);
    const QRectF window = DrawnRect(Find(u"PrivateRoom"_s)->childItems().value(1));
    EXPECT_GE(window.top(), DrawnRect(Find(u"Header"_s)).bottom());
    EXPECT_LE(window.bottom(), DrawnRect(Find(u"Footer/Rail"_s)).top());
  }
  ScreenshotEveryShape(u"social_room"_s);
}

// A name as long as names may be is cut short within its row, in the list and where a room is made.
TEST_P(SocialScreens, ALongName) {
  const auto& longest = Friend(std::string(20, 'W'), 9);
  Friend(Name("Kian", "کیان"), 4);
  OpenFriendsPage();
  const auto rowOf = [this](const std::string& name) {
    for (auto* label : FindAll(u"Friend/Name"_s)) {
      if (label->property("text").toString().toStdString() == name) return label;
    }
    return static_cast<QQuickItem*>(nullptr);
  };
  auto* label = rowOf(longest.Name);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->property("overflowMode").toInt(), ui::CustomText::Ellipsis);
  const auto box = label->mapRectToScene(label->boundingRect());
  const auto* row = label->parentItem();
  EXPECT_LE(box.right(), row->mapRectToScene(row->boundingRect()).right());
  ScreenshotEveryShape(u"social_friends_long_name"_s);
  Press(u"CreateTab"_s);
  ScreenshotEveryShape(u"social_create_long_name"_s);
}

TEST_P(SocialScreens, TheProfile) {
  // Not the new player of the other pictures: Dara has played for a while, on a phone and with an id of his own.
  PlayOnOwnPhone("00000000-0000-4000-8000-0000000000da");
  Player().Name = Name("Dara", "دارا");
  Player().Wins = 128;
  Player().Loses = 97;
  Player().Trophy = 900;
  Player().Xp = 3000;
  Person("Elsewhere").Email = "dara@example.com";
  StartAtHome(*this);
  Press(u"ProfileButton"_s);
  ScreenshotEveryShape(u"social_profile"_s);
  Press(u"AccountTab"_s);
  ScreenshotEveryShape(u"social_account"_s);
  // A tall screen keeps the phone's gaps between the cards and gives its height to the cards, down to the bottom,
  // without narrowing the referral caption.
  std::optional<int> captionSize;
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    const std::string shape = QStringView(suffix).toString().toStdString();
    const auto gap = [this](const QString& upper, const QString& lower) {
      return DrawnRect(Find(lower)).top() - DrawnRect(Find(upper)).bottom();
    };
    EXPECT_LT(gap(u"Name"_s, u"Referral"_s), 25) << shape;
    EXPECT_LT(gap(u"Email"_s, u"Phone"_s), 25) << shape;
    EXPECT_LT(size.height() - DrawnRect(Find(u"Restore"_s)->parentItem()).bottom(), 30) << shape;
    const int fitted = qobject_cast<ui::CustomText*>(Find(u"Referral/Caption"_s))->FittedSize();
    if (!captionSize) captionSize = fitted;
    EXPECT_EQ(fitted, *captionSize) << shape;
  }
  Resize(Shapes.front().first);

  Press(u"Restore"_s);
  ScreenshotEveryShape(u"social_recovery_warning"_s);
  Press(u"ConfirmExit/Yes"_s);
  ScreenshotEveryShape(u"social_recovery_method"_s);
  Press(u"RecoveryMethod/Email"_s);
  Fill(u"RecoveryAddress/Input"_s, u"dara@example.com"_s);
  ScreenshotEveryShape(u"social_recovery_address"_s);
  Press(u"RecoveryAddress/Confirm"_s);
  ScreenshotEveryShape(u"social_recovery_code"_s);
  Press(u"RecoveryCode/CloseMark"_s);

  Fill(u"Phone/Input"_s, u"09121234567"_s);
  Press(u"Phone/Check"_s);
  Fill(u"Phone/Input"_s, LastCode());
  Press(u"Phone/Confirm"_s);
  ExpectAlert(u"Page/Profile/SuccessfulOperation"_s);
  Fill(u"Email/Input"_s, u"dara@example.com"_s);
  Press(u"Email/Check"_s);
  Press(u"Name/Edit"_s);
  ScreenshotEveryShape(u"social_account_linking"_s);
}

}  // namespace
}  // namespace zelmora::test
