#include <QRegularExpression>

#include "core/prefs/prefs.h"
#include "journeys/social/social_journey.h"
#include "session/wallet/wallet.h"

namespace zelmora::test {
namespace {

using standin::Fault;

// Lets one test body serve both ways of linking. Malformed must be refused before a call is made,
// and WrongCodeKey is the alert for a code that does not match.
struct Channel {
  QString Section;
  QString Address;
  QString Malformed;
  QString WrongCodeKey;
  std::string ChangeCall;
  // A pointer to a member, so that a test can write the address into the matching field of an
  // account.
  std::string standin::Account::* Stored;
};

const Channel ByEmail{u"Email"_s,          u"dara+hokm@example.org"_s, u"a@b"_s, u"Alert/FailedOperation"_s,
                      "user/changeEmail/", &standin::Account::Email};
const Channel ByPhone{u"Phone"_s,          u"09121234567"_s,    u"0912"_s,
                      u"ExceptionError"_s, "user/changePhone/", &standin::Account::Phone};

class Linking : public SocialJourney, public testing::WithParamInterface<const Channel*> {
 protected:
  const Channel& By() { return *GetParam(); }
  QString Part(const QString& name) { return By().Section + u'/' + name; }

  void Send(const QString& text, const QString& button) {
    Fill(Part(u"Input"_s), text);
    Press(Part(button));
  }

  // Drops what is not a digit and reads the rest as one number: 0:42 gives 42, and a text without
  // digits gives 0.
  int SecondsLeft() { return TextOf(Part(u"Timer"_s)).remove(QRegularExpression(u"\\D"_s)).toInt(); }
};

INSTANTIATE_TEST_SUITE_P(By, Linking, testing::Values(&ByEmail, &ByPhone),
                         [](const auto& run) { return run.param->Section.toStdString(); });

TEST_P(Linking, TakesTheRightCodeAlsoAfterARestart) {
  OpenAccount();
  EXPECT_FALSE(Reacts(Part(u"Check"_s)));
  Send(By().Malformed, u"Check"_s);
  ExpectAlert(u"ExceptionError"_s);
  EXPECT_EQ(Calls("v2/auth/link"), 0);

  Send(By().Address, u"Check"_s);
  Advance(10s);
  const int before = SecondsLeft();
  Quit();
  OpenAccount();
  // The countdown is carried over the restart: still running, yet lower than before it.
  EXPECT_THAT(SecondsLeft(), testing::AllOf(testing::Gt(0), testing::Lt(before)));
  EXPECT_EQ(TextOf(Part(u"Message"_s)), Translate(u"Insert Received Code"_s, {By().Address}));

  Send(u"1"_s, u"Confirm"_s);
  ExpectAlert(By().WrongCodeKey);
  // A wrong code leaves the recovery card in place; it goes once the link is made.
  EXPECT_TRUE(IsShown(u"Restore"_s));
  Send(LastCode(), u"Confirm"_s);
  ExpectAlert(u"Page/Profile/SuccessfulOperation"_s);

  // The address is part of the call's name and is logged as typed, the email's plus sign included.
  EXPECT_EQ(Server().Log().Last(By().ChangeCall).Name, By().ChangeCall + By().Address.toStdString());
  EXPECT_EQ(TextOf(Part(u"Input"_s)), By().Address);
  EXPECT_FALSE(IsShown(u"Restore"_s));

  // A second countdown in the same menu runs to its end, and the link stays.
  Send(By().Address, u"Edit"_s);
  Advance(30s);
  // About 30 s left after 30 s makes a countdown of a minute, so the further 31 s carry it 1 s
  // past its end.
  EXPECT_NEAR(SecondsLeft(), 30, 1);
  Advance(31s);
  EXPECT_FALSE(IsShown(Part(u"Confirm"_s)));
  EXPECT_TRUE(IsShown(Part(u"Edit"_s)));
}

TEST_P(Linking, StaysOnTheCodeStepWhenTheBackendRefuses) {
  OpenAccount();
  // A refusal that names a message shows that message; one without falls back to the general
  // alert.
  const std::pair<std::string, QString> refusals[]{
      {R"({"IsSuccess": false, "Message": "Server/Error/AddressTaken"})", u"Server/Error/AddressTaken"_s},
      {R"({"IsSuccess": false})", u"Alert/FailedOperation"_s}};
  for (const auto& [answer, key] : refusals) {
    Send(By().Address, u"Check"_s);
    Server().Inject(By().ChangeCall, Fault::Body(answer));
    Send(LastCode(), u"Confirm"_s);
    ExpectAlert(key);
    EXPECT_TRUE(IsShown(Part(u"Confirm"_s)));
    EXPECT_TRUE(IsShown(u"Restore"_s));
    // The next pass needs the Check button, which is back once the countdown is over.
    WaitFor(Part(u"Check"_s), 61s);
  }
}

TEST_P(Linking, ASendingThatFailsOrGetsNoAnswerIsAnErrorAndStartsNoCountdown) {
  OpenAccount();
  for (const Fault& failure : {Fault::Body("null"), Fault::Status(500), Fault::Cut()}) {
    // The fault strikes the sending itself, so the page stays on the address step, ready for the
    // next pass.
    Server().Inject("v2/auth/link", failure);
    Send(By().Address, u"Check"_s);
    ExpectAlert(u"ExceptionError"_s);
    EXPECT_TRUE(IsShown(Part(u"Check"_s)));
    EXPECT_FALSE(IsShown(Part(u"Confirm"_s)));
    EXPECT_FALSE(IsShown(Part(u"Timer"_s)));
  }
  Fill(Part(u"Input"_s), By().Address);
  PressKey(Qt::Key_Return);  // the key of the on-screen keyboard presses the button that is shown
  Advance(400ms);
  EXPECT_TRUE(IsShown(Part(u"Confirm"_s)));
}

// Linking an address on each of the shapes. The cards stay where they stood while the page was shown, and it ends
// shorter once the recovery card goes, so nothing jumps under "All done!".
class LinkingOnAShape : public SocialJourney, public testing::WithParamInterface<std::size_t> {
 protected:
  std::vector<QRectF> Cards() {
    std::vector<QRectF> cards;
    // The tests index this order: 0 is the name, 1 the referral, 2 the email and 3 the phone.
    for (const auto& card : {u"Name"_s, u"Referral"_s, u"Email"_s, u"Phone"_s}) cards.push_back(DrawnRect(Find(card)));
    return cards;
  }
};

INSTANTIATE_TEST_SUITE_P(On, LinkingOnAShape, testing::Range<std::size_t>(0, LinkingOnAShape::Shapes.size()),
                         [](const auto& run) {
                           const QSize shape = LinkingOnAShape::Shapes.at(run.param).first;
                           return std::to_string(shape.width()) + "x" + std::to_string(shape.height());
                         });

TEST_P(LinkingOnAShape, KeepsTheCardsWhereTheyStandAndTheLinkedBoxTakesNoCaret) {
  const QSize shape = Shapes.at(GetParam()).first;
  OpenAccount();
  Resize(shape);
  // Lets the new layout settle before the rectangles are taken as the reference.
  Advance(300ms);
  const auto before = Cards();
  Fill(u"Email/Input"_s, ByEmail.Address);
  Press(u"Email/Check"_s);
  const auto awaiting = Cards();
  // Above the section that waits for its code nothing moves; on a tall phone, with room to spare, nothing at all.
  EXPECT_EQ(awaiting[0], before[0]);
  EXPECT_EQ(awaiting[1], before[1]);
  // Only the top edge is compared, as the email card may change its height when it asks for the
  // code.
  EXPECT_EQ(awaiting[2].top(), before[2].top());
  if (shape == TallPhone) EXPECT_EQ(awaiting, before);

  Fill(u"Email/Input"_s, LastCode());
  Press(u"Email/Confirm"_s);
  // Without an open dialog the next comparison would say nothing about the moment it opens.
  ASSERT_TRUE(HasAlert());
  EXPECT_EQ(Cards(), awaiting) << "as the dialog opens";
  ExpectAlert(u"Page/Profile/SuccessfulOperation"_s);
  EXPECT_FALSE(IsShown(u"Restore"_s));
  EXPECT_EQ(Cards(), awaiting) << "once it is closed";
  EXPECT_FALSE(Find(u"Email/Input"_s)->property("editing").toBool());
}

class SharingFromTheAccount : public SocialJourney, public testing::WithParamInterface<Tongue> {
 protected:
  SharingFromTheAccount() { Speak(GetParam()); }
};
ZELMORA_IN_BOTH_LANGUAGES(SharingFromTheAccount);

// The note that tells of the copied invitation stands over the header, clear of the page's fields, on every shape.
TEST_P(SharingFromTheAccount, TheCopiedNoteCoversNoneOfThePage) {
  Player().Email = "homa@example.com";
  OpenAccount();
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    Press(u"Referral/Invite"_s);
    Tap(u"InviteDialog/Share"_s);
    Advance(300ms);
    const QRectF note = DrawnRect(WaitFor(u"ClipboardNote/Frame"_s));
    for (const auto& field : {u"Name"_s, u"Referral"_s, u"Email"_s, u"Phone"_s, u"AccountTab"_s}) {
      EXPECT_FALSE(note.intersects(DrawnRect(Find(field)))) << field.toStdString();
    }
    Screenshot(u"social_copied"_s + QStringView(ending).toString());
    Advance(3s);
  }
}

// Starts as one player with the account page open, while the account to be recovered, with both
// addresses and 7777 coins, already stands on the server. The name and the coins tell afterwards
// which account the game runs as.
class Recovery : public SocialJourney {
 protected:
  Recovery() {
    // Owner is bound before this body runs, though it is declared last.
    Owner.Coins = 7777;
    for (const Channel* channel : {&ByEmail, &ByPhone}) Owner.*channel->Stored = channel->Address.toStdString();
    OpenAccount();
  }

  void Choose(const Channel& channel) {
    Press(u"Restore"_s);
    Press(u"ConfirmExit/Yes"_s);
    Press(u"RecoveryMethod/"_s + channel.Section);
  }

  void Answer(const QString& window, const QString& text) {
    Fill(window + u"/Input"_s, text);
    Press(window + u"/Confirm"_s);
  }

  // The intro is waited for first: the menu alone could still be the one in which the recovery
  // began.
  void ExpectRestartAsTheOwner() {
    WaitForScene(core::Scenes::Intro);
    WaitForScene(core::Scenes::MainMenu);
    DismissPrompts(*this);
    EXPECT_EQ(TextOf(u"PlayerName"_s), u"Dara"_s);
    EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), 7777);
  }

  standin::Account& Owner = Person("Dara");
};

TEST_F(Recovery, RestartsAsTheOtherAccountAndHearsItsInvitations) {
  core::Prefs::WinStrikes.Set(4);
  Choose(ByEmail);
  Answer(u"RecoveryAddress"_s, ByEmail.Address);
  Answer(u"RecoveryCode"_s, LastCode());
  ExpectRestartAsTheOwner();
  EXPECT_FALSE(core::Prefs::WinStrikes.Exists());

  // Invites the owner's id, so the toast shows that the restarted game listens as the owner.
  Server().Friends().CreateRoom(Person("Ava"), 3, {Owner.Id});
  Advance(1s);
  EXPECT_TRUE(IsShown(u"InvitationToast"_s));
}

TEST_F(Recovery, CompletesWhenTheAbandonedVerificationSucceeds) {
  Choose(ByPhone);
  Answer(u"RecoveryAddress"_s, ByPhone.Address);
  // The answer takes 9 s and the blocker is cancelled before that. The player is told of a failure
  // and stays on the code window, and the late success still brings the restart.
  Server().Inject("v2/auth/recovery/verify", Fault::Delay(9s));
  Answer(u"RecoveryCode"_s, LastCode());
  CancelBlocker();
  ExpectAlert(u"Alert/FailedOperation"_s);
  EXPECT_TRUE(IsShown(u"RecoveryCode"_s));
  ExpectRestartAsTheOwner();
}

TEST_F(Recovery, ForgivesMistakesAndDeletesNothingForThem) {
  Choose(ByEmail);
  Answer(u"RecoveryAddress"_s, {});
  ExpectAlert(u"Page/Profile/EmptyInfoError"_s);
  Answer(u"RecoveryAddress"_s, ByEmail.Address);
  Answer(u"RecoveryCode"_s, {});
  ExpectAlert(u"Page/Profile/EmptyCodeError"_s);
  // A wrong code closes its window, while an empty one leaves it open for another try.
  Answer(u"RecoveryCode"_s, u"1"_s);
  ExpectAlert(u"ExceptionError"_s);
  EXPECT_FALSE(IsShown(u"RecoveryCode"_s));

  // The code sent before still stands, so the same choice leads straight to the code window and
  // not to the address.
  Choose(ByEmail);
  EXPECT_TRUE(TextOf(u"RecoveryCode"_s).contains(ByEmail.Address));
  EXPECT_FALSE(IsShown(u"Resend"_s));
  Press(u"Resend"_s);
  // Two messages: the first code and the resent one. The wrong code and the second choice sent
  // none.
  EXPECT_EQ(Server().GameCenter().Outbox().size(), 2U);

  Press(u"RecoveryCode/CloseMark"_s);
  // After these 30 s the same choice asks for an address again.
  Advance(30s);
  Choose(ByEmail);
  Answer(u"RecoveryAddress"_s, u"nobody@example.org"_s);
  ExpectAlert(u"ExceptionError"_s);
  // A failed request must not replace the address remembered from the last good one.
  EXPECT_EQ(core::Prefs::RequestedEmailForLink.Get(), ByEmail.Address);
}

}  // namespace
}  // namespace zelmora::test
