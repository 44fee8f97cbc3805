/*
 * Buys and equips card packs and avatars, converts coins into chips when chips run short, and
 * plays the packs' previews. BeShortOfChips brings the conversion tests to the open dialog, and
 * they differ in the coins they pass in. Balances are checked on the server and in the client, so
 * a change booked on one side only is caught. Equipped art is recognised by the path of the
 * pictures on the screen.
 */
#include "journeys/shop/shop_journey.h"
#include "platform/art/picture.h"
#include "shop/items/cards_shuffler.h"
#include "ui/avatars/avatar_factory.h"

namespace zelmora::test {
namespace {

class ShopItems : public ShopJourney {
 public:
  /// Prices the second card pack at 210 chips more than the player has, with a coin worth four.
  void BeShortOfChips(int coins) {
    // At four chips a coin, the missing 210 chips cost 52.5 coins, which is rounded up to 53.
    // Prices and balances are set before the shop starts.
    Server().Content()["Config"].at("data").at("CoinToChipCoversionRate") = 4;
    auto& pack = Server().Content().Find("Items", 2)->as_object();
    pack["currencyType"] = 1;
    pack["buyAmount"] = Player().Chips + 210;
    Player().Coins = coins;
    Speak(Tongue::English);
    StartInShop();
    Tap(u"CardsTabButton"_s);
    Tap(u"CardPack2/Price"_s);
    WaitFor(u"ChipConversion"_s);
  }

  // The same balance is held by the server's player, the client's wallet and the header, and the
  // three must agree.
  void ExpectChips(int chips) {
    EXPECT_EQ(Player().Chips, chips);
    EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Chip), chips);
    EXPECT_EQ(Get<ui::IMainMenuHeader>().ChipStatViewManager()->Value(), chips);
  }

  // A hidden item hides its whole branch, so art that is loaded but not visible does not count.
  static bool Draws(QQuickItem* item, const QString& artPrefix) {
    if (!item->isVisible()) return false;
    if (auto* picture = qobject_cast<Picture*>(item); picture && picture->Source().startsWith(artPrefix)) return true;
    return std::ranges::any_of(item->childItems(), [&](QQuickItem* child) { return Draws(child, artPrefix); });
  }
};

// With 52 coins against a cost of 53, confirming opens the coins tab and sends no conversion
// request.
TEST_F(ShopItems, OneCoinShortOfAConversionLeadsToTheCoins) {
  BeShortOfChips(52);
  EXPECT_EQ(TextOf(u"CoinAmount"_s), u"53"_s);
  EXPECT_EQ(TextOf(u"ChipAmount"_s), u"210"_s);
  EXPECT_TRUE(IsShown(u"NotEnoughCoins"_s));
  EXPECT_TRUE(Draws(WaitFor(u"CoinFace"_s), u"common/coin"_s));
  EXPECT_TRUE(Draws(WaitFor(u"ChipFace"_s), u"common/chip"_s));
  Tap(u"ChipConversion/Confirm"_s);

  EXPECT_TRUE(IsShown(u"CoinsTab"_s));
  EXPECT_FALSE(IsShown(u"ChipConversion"_s));
  EXPECT_EQ(Server().Log().Count("chip/"), 0);
}

TEST_F(ShopItems, ConvertedChipsBuyAPackThatIsThenDealtAtTheTable) {
  BeShortOfChips(53);
  EXPECT_FALSE(IsShown(u"NotEnoughCoins"_s));
  Tap(u"ChipConversion/Confirm"_s);
  ExpectCoins(0);
  // The player had 50 chips and receives exactly the missing 210. The 53 coins would be worth 212,
  // but the two extra chips are not paid out.
  ExpectChips(260);
  // Converting does not buy the pack; that takes another tap on its price.
  EXPECT_FALSE(Player().OwnedItems.contains(2));

  Tap(u"CardPack2/Price"_s);
  WaitFor(u"CardPack2/Equipped"_s);
  ExpectChips(0);
  EXPECT_EQ(TextOf(u"CardPack1/Price"_s), Translate(u"Page/Shop/Choose"_s));

  constexpr int singlePlayerRoom = 8;
  // The conversion used up the coins, so the server's player and the client's wallet are both
  // refilled before a room is entered.
  Player().Coins = StartingCoins;
  Get<session::Wallet>().SetCurrencyValue(session::CurrencyType::Coin, StartingCoins);
  Tap(u"Footer/HomeTab"_s);
  EnterRoom(*this, singlePlayerRoom);
  // Art folders count from zero, so pack 2 is drawn from cardpack_1. The slash at the end keeps a
  // folder such as cardpack_10 from matching.
  EXPECT_TRUE(AdvanceUntil([] { return Draws(Stage::Current().Canvas(), u"cards/cardpack_1/"_s); }, 40s));
}

TEST_F(ShopItems, AConversionThatFailsChangesNothingAndOneWhoseDialogIsReplacedIsBooked) {
  BeShortOfChips(100);
  // The request fails once by its HTTP status and once by a reply that reports no success. Either
  // way the dialog closes, so the tap on the price reopens it for the next attempt.
  for (const Fault& fault : {Fault::Status(500), Fault::Body(R"({"IsSuccess": false})")}) {
    Server().Inject("chip/", fault);
    Tap(u"ChipConversion/Confirm"_s);
    Acknowledge(u"Alert/FailedOperation"_s);
    EXPECT_FALSE(IsShown(u"ChipConversion"_s));
    Tap(u"CardPack2/Price"_s);
  }
  ExpectCoins(100);

  Server().Inject("chip/", Fault::Delay(1s));
  Tap(u"ChipConversion/Confirm"_s);
  // Another dialog replaces the conversion while its reply is pending. The result is still booked:
  // 100 - 53 = 47 coins.
  Get<ui::IDialogManager>().ShowDialog(ui::MessageBoxRequest(Translate(u"Alert/PleaseWait"_s)));
  Advance(1s);
  ExpectCoins(47);
  ExpectChips(260);
}

TEST_F(ShopItems, AnAvatarIsBoughtOnceAndWornAtWill) {
  Player().Coins = 450;
  StartInShop();
  Tap(u"AvatarsTabButton"_s);
  Tap(u"Avatar100"_s);
  // Tapping the avatar itself, not its price button, sends no request to equip it.
  EXPECT_EQ(Server().Log().Count("user/equipptItem"), 0);

  Tap(u"Avatar104/Price"_s);
  WaitFor(u"Avatar104/Equipped"_s);
  // Avatar ids are 100 above their art numbers, so 104 is drawn as avatar_4.
  EXPECT_TRUE(Draws(Find(u"Header"_s), u"avatars/avatar_4"_s));
  Tap(u"Avatar105/Price"_s);
  Acknowledge(u"Alert/NotEnoughCoinToBuyCard"_s);
  // When the change fails, the avatar worn before must stay equipped.
  Server().Inject("user/equipptItem", Fault::Status(500));
  Tap(u"Avatar100/Price"_s);
  Acknowledge(u"Alert/FailedOperation"_s);
  EXPECT_TRUE(IsShown(u"Avatar104/Equipped"_s));

  Tap(u"Avatar100/Price"_s);
  WaitFor(u"Avatar100/Equipped"_s);
  Tap(u"Avatar104/Price"_s);
  WaitFor(u"Avatar104/Equipped"_s);
  ScrollTo(u"Avatar116/Lock"_s);
  Tap(u"Avatar116"_s);
  // Only the first purchase costs anything, 450 - 200 = 250. Changing between owned avatars is
  // free, and the locked one sends no purchase.
  ExpectCoins(250);
  EXPECT_EQ(Player().Equipped.Avatar, 104);
  EXPECT_EQ(Server().Log().Count("Purchas/ConsumeFreePackage"), 1);
}

TEST_F(ShopItems, TheServersReasonForARefusalStaysOnTheScreen) {
  StartInShop();
  Server().Inject("Purchas/ConsumeFreePackage",
                  Fault::Body(R"({"IsSuccess": false, "Message": "Alert/NotEnoughCoinToBuyAvatar"})"));
  Tap(u"AvatarsTabButton"_s);
  Tap(u"Avatar104/Price"_s);
  // The second that passes before the message is acknowledged shows that it does not vanish by
  // itself.
  Advance(1s);
  Acknowledge(u"Alert/NotEnoughCoinToBuyAvatar"_s);
  EXPECT_FALSE(IsShown(u"MessageArea"_s));
}

// A table invents a player for a seat that it knows nothing of, with one of two faces kept for them: the catalogue
// draws them, and no tab sells them, so no player can look like a made-up one.
TEST_F(ShopItems, TheFacesOfMadeUpPlayersAreShownButNotSold) {
  StartInShop();
  Tap(u"AvatarsTabButton"_s);
  // Finding 129 proves that the catalogue is filled; on an empty tab the checks for 130 and 131
  // would pass without meaning anything.
  EXPECT_FALSE(FindAll(u"Avatar129"_s).empty());
  for (const int face : {130, 131}) {
    EXPECT_TRUE(FindAll(u"Avatar%1"_s.arg(face)).empty()) << face;
    EXPECT_EQ(Get<ui::IAvatarFactory>().GetAvatarById(face), u"avatars/avatar_%1"_s.arg(face - 100)) << face;
  }
}

TEST_F(ShopItems, PacksAreOrderedAndLockedAndOnePreviewPlaysAtATime) {
  // An index of 5 moves pack 1 below pack 3, which the comparison of their y positions confirms.
  Server().Content().Find("Items", 1)->as_object()["display_index"] = 5;
  // A pack whose icon names no known art is not shown at all.
  Server().Content().Find("Items", 2)->at("view").at("icon") = "no_such_pack";
  StartInShop();
  Tap(u"CardsTabButton"_s);
  Tap(u"CardPack1/Preview"_s);
  EXPECT_FALSE(IsShown(u"CardPack2"_s));
  EXPECT_LT(Find(u"CardPack3"_s)->y(), Find(u"CardPack1"_s)->y());
  EXPECT_TRUE(IsShown(u"CardPack3/Lock"_s));
  EXPECT_FALSE(IsShown(u"CardPack3/Price"_s));

  auto* first = Find(u"CardPack1"_s)->findChild<shop::CardsShuffler*>();
  auto* third = Find(u"CardPack3"_s)->findChild<shop::CardsShuffler*>();
  const auto cards = first->findChildren<Picture*>();
  // Half a cycle of offset puts each later sample in the middle of a cycle, away from the moment
  // when the pictures change.
  Advance(550ms);
  // A cycle lasts 1.1 s. The pictures move up one slot, and the ranks take turns to feed the bottom.
  for (const auto* rank : {"_king", "_queen", "_jack", "_10", "_ace"}) {
    // Read before the clock moves, because the sources shift with the cycle: what index 4 shows
    // now must be on the last picture one cycle later.
    const QString belowTop = cards.at(4)->Source();
    Advance(1100ms);
    EXPECT_EQ(cards.last()->Source(), belowTop);
    EXPECT_THAT(cards.first()->Source().toStdString(), testing::EndsWith(rank));
  }

  // Starting one preview stops the other and puts the ace of hearts back on its last picture.
  Tap(u"CardPack3/Preview"_s);
  EXPECT_FALSE(first->AnimationPlaying());
  EXPECT_EQ(cards.last()->Source(), u"cards/cardpack_0/hearts_ace"_s);
  EXPECT_TRUE(third->AnimationPlaying());
  Tap(Find(u"Underlay"_s), {0.5, 0.95});
  EXPECT_FALSE(third->AnimationPlaying());
}

}  // namespace
}  // namespace zelmora::test
