#include "journeys/social/social_journey.h"
#include "localization/numbers/number_texts.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::test {
namespace {

using standin::Fault;
using standin::JsonValue;

class Profile : public SocialJourney {
 protected:
  void Rename(const QString& name) {
    // The field may be open already, so Edit is pressed only where it is shown.
    if (IsShown(u"Name/Edit"_s)) Press(u"Name/Edit"_s);
    Fill(u"Name/Input"_s, name);
    Press(u"Name/Submit"_s);
  }

  QString ChangesLeft(int count) {
    return Translate(u"Page/Profile/AccountTab/RemainChangeUsernameMessage"_s, {count});
  }
};

TEST_F(Profile, ShowsWhatTheClientHoldsAndLeadsOn) {
  auto& player = Player();
  // Without a name the page shows Guest_ followed by the id.
  player.Name.clear();
  player.Coins = 4321;
  player.Chips = 55;
  player.Xp = 200;
  player.Trophy = 7;
  player.Wins = 12;
  player.Loses = 5;
  StartAtHome(*this);
  Press(u"ProfileButton"_s);

  const auto id = QString::fromStdString(player.Id);
  const std::pair<QString, QString> cells[]{{u"Avatar"_s, u"Guest_"_s + id},
                                            {u"Coins"_s, u"4,321"_s},
                                            {u"Chips"_s, localization::OutOf(u"55"_s, u"700"_s)},
                                            {u"League"_s, Translate(u"Server/League/Bronze"_s)},
                                            {u"Trophies"_s, u"7"_s},
                                            {u"Level"_s, u"3"_s},
                                            {u"Games"_s, u"17"_s},
                                            {u"Wins"_s, u"12"_s},
                                            {u"Losses"_s, u"5"_s}};
  // Takes the first line of a cell's text and leaves out whatever stands below the value. The 17
  // games are 12 wins and 5 losses.
  for (const auto& [cell, text] : cells) EXPECT_EQ(TextOf(u"Statistics/"_s + cell).section(u'\n', 0, 0), text);

  Press(u"AccountTab"_s);
  EXPECT_EQ(TextOf(u"Referral/Code"_s), id);
  Press(u"Referral/Invite"_s);
  EXPECT_TRUE(Get<ui::IDialogManager>().IsDialogShowing(ui::DialogType::InviteFriends));
}

TEST_F(Profile, CountsThreeRenamingsEvenWhenTheServerSentNoCount) {
  // Removes the count from the start data, so the page has to begin at three by itself.
  Server().Inject("General/InitData",
                  Fault::Edit([](JsonValue& answer) { answer.at("User").as_object().erase("name_changes"); }));
  OpenAccount();
  for (int left = 3; left > 0; --left) {
    EXPECT_EQ(TextOf(u"Remaining"_s), ChangesLeft(left));
    // Types 21 characters, the pass's own digit first; 20 are kept, so the X is lost and the three
    // names differ.
    Rename(QString::number(left) + u"2345678901234567890X"_s);
    EXPECT_EQ(Player().Name, std::to_string(left) + "2345678901234567890");
  }
  EXPECT_EQ(TextOf(u"Remaining"_s), Translate(u"Page/Profile/AccountTab/CannotChangeUsernameAnymoreMessage"_s));
  EXPECT_FALSE(Reacts(u"Name/Edit"_s));
  EXPECT_EQ(TextOf(u"PlayerName"_s).toStdString(), Player().Name);
}

TEST_F(Profile, KeepsTheOldNameWhenTheNewOneFails) {
  Player().Name = "Dara";
  Person("Ava");
  OpenAccount();
  Rename({});
  ExpectAlert(u"Page/Profile/EmptyUserNameError"_s);
  EXPECT_TRUE(IsShown(u"Name/Submit"_s));
  EXPECT_EQ(Calls("user/updateDisplayName"), 0);

  // Filled directly, as the refused empty name left the field open.
  Fill(u"Name/Input"_s, u"Ava"_s);
  PressKey(Qt::Key_Return);
  ExpectAlert(u"Server/Error/NameTaken"_s);
  Server().Inject("user/updateDisplayName", Fault::Status(500));
  Rename(u"Darius"_s);
  ExpectAlert(u"ExceptionError"_s);

  // Neither failure changes the name or uses up one of the three changes.
  EXPECT_EQ(TextOf(u"Name/Input"_s), u"Dara"_s);
  EXPECT_EQ(TextOf(u"Remaining"_s), ChangesLeft(3));
}

}  // namespace
}  // namespace zelmora::test
