/*
 * Enters gift and referral codes through the shop's forms and shares an invitation, while the
 * server or the device is made to refuse, fail or answer late. The tests compare the request that
 * reached the server with what the player then sees: the balance, the form's text and which
 * dialogs remain. The expected balances build on 1000 starting coins, with 500 for NOWRUZ, 250 for
 * YALDA and 150 for a referral.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "journeys/shop/shop_journey.h"
#include "session/store/init_data_store.h"

namespace zelmora::test {
namespace {

class Codes : public ShopJourney {
 public:
  void OpenOffer(const QString& name) {
    ScrollTo(u"FreeCoins/"_s + name);
    Tap(u"FreeCoins/"_s + name);
  }
  void Redeem(const QString& form, const QString& code) {
    Tap(form + u"/Code"_s);
    Type(code);
    Tap(form + u"/Redeem"_s);
  }
  QString Typed(const QString& form) { return WaitFor(form + u"/Code"_s)->property("text").toString(); }
};

TEST_F(Codes, AGiftCodeIsSentAsTypedAndPaysOnce) {
  const QString form = u"ShopGiftCode"_s;
  StartInShop();
  ScrollTo(form);
  // Redeeming an empty field must not send a request.
  Tap(form + u"/Redeem"_s);
  EXPECT_EQ(Server().Log().Count("Meta/ConsumeGiftCode"), 0);

  Redeem(form, u"nowruz /"_s);
  Acknowledge(u"Server/Error/WrongCode"_s);
  // The space and the slash are escaped so that the code stays one segment of the path, and its
  // lower case is kept.
  EXPECT_EQ(Server().Log().Last("Meta/ConsumeGiftCode").Name, "Meta/ConsumeGiftCode/nowruz%20%2F");

  // The fault is spent on a single request. The typed code survives it, so the next tap on Redeem
  // succeeds without typing again.
  Server().Inject("Meta/ConsumeGiftCode", Fault::Status(500));
  Redeem(form, u"NOWRUZ"_s);
  Acknowledge(u"ExceptionError"_s);
  EXPECT_EQ(Typed(form), u"NOWRUZ"_s);
  Tap(form + u"/Redeem"_s);
  ExpectCoins(1500);

  Redeem(form, u"NOWRUZ"_s);
  Acknowledge(u"Server/Error/AlreadyClaimed"_s);
  ExpectCoins(1500);
}

TEST_F(Codes, TheGiftDialogClosesOnSuccessAndBooksEvenWhenReplaced) {
  const QString form = u"GiftCodeDialog"_s;
  StartInShop();
  OpenOffer(u"GiftCode"_s);
  Redeem(form, u"YALDA"_s);
  ExpectCoins(1250);
  EXPECT_FALSE(IsShown(form));

  OpenOffer(u"GiftCode"_s);
  // The late reply arrives after another dialog has taken the form's place. The coins must still
  // be booked, 1250 + 500 = 1750, and the new dialog must stay open.
  Server().Inject("Meta/ConsumeGiftCode", Fault::Delay(1s));
  Redeem(form, u"NOWRUZ"_s);
  Get<ui::IDialogManager>().ShowDialog(ui::DialogType::InviteFriends);
  Advance(1s);
  ExpectCoins(1750);
  EXPECT_TRUE(IsShown(u"InviteDialog"_s));
}

TEST_F(Codes, AReferralCodeIsUpperCasedAndUsesUpItsOffer) {
  const QString form = u"ReferralDialog"_s;
  const auto& inviter = Server().Accounts().AddPerson("Sara");
  StartInShop();
  OpenOffer(u"Referral"_s);
  Redeem(form, u"abc12"_s);
  Acknowledge(u"Server/Error/WrongCode"_s);
  // The 4 is the offer's id, the same one that is looked for among the user's free coins at the
  // end.
  EXPECT_EQ(Server().Log().Last("user/ConsumeRefferalCode").Name, "user/ConsumeRefferalCode/4/ABC12");
  // A wrong code clears this field, whereas the gift form above keeps its text after a failed
  // request.
  EXPECT_EQ(Typed(form), QString());

  Server().Inject("user/ConsumeRefferalCode", Fault::Status(500));
  Redeem(form, u"abc12"_s);
  Acknowledge(u"Alert/FailedOperation"_s);

  // The id is typed in lower case, so it is accepted only if the client raises it to upper case
  // first.
  Redeem(form, QString::fromStdString(inviter.Id).toLower());
  Acknowledge(u"Dialog/Reward/Message"_s, {150});
  ExpectCoins(1150);
  EXPECT_FALSE(IsShown(u"FreeCoins/Referral"_s));
  EXPECT_FALSE(IsShown(form));
  EXPECT_THAT(Get<session::InitDataStore>().User()->UserFreeCoins, testing::Contains(4));
  EXPECT_EQ(Reported(u"Used_Referral_Code"_s), 1);
}

TEST_F(Codes, AnInvitationCarriesThePlayersCodeAndStaysOpenUntilItIsShared) {
  Speak(Tongue::English);
  Server().Content().Find("FreeCoins", 3)->at("coins") = 500;
  StartInShop();
  OpenOffer(u"Invite"_s);
  // With sharing made to fail, the tap must leave the dialog open; reading its message afterwards
  // shows that it did.
  Device().Log().SetFailing(DeviceService::Sharing);
  Tap(u"InviteDialog/Share"_s);
  EXPECT_EQ(TextOf(u"InviteDialog/Message"_s), Translate(u"Dialog/InviteFriends/Message"_s, {500}));

  Device().Log().SetFailing(DeviceService::Sharing, false);
  Tap(u"InviteDialog/Share"_s);
  EXPECT_FALSE(IsShown(u"InviteDialog"_s));
  EXPECT_TRUE(IsShown(u"ClipboardNote"_s));
  Advance(3s);
  EXPECT_FALSE(IsShown(u"ClipboardNote"_s));
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            Translate(u"Invitation Message"_s, {QString::fromStdString(Player().Id), Settings.publisherLandingUrl}));
}

}  // namespace
}  // namespace zelmora::test
