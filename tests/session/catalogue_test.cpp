/*
 * Guards the link between the catalogues and the artwork: every picture name that cards, suits,
 * avatars, leagues, shop items and currencies hand out must exist as a picture. A second test
 * fixes what a lookup returns for a key that is not there, which differs from one catalogue to the
 * next.
 */
#include "platform/art/picture.h"
#include "session/catalogues/card_catalogues.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/wallet/wallet.h"
#include "support/loop_test.h"

namespace zelmora::session {
namespace {

TEST(Catalogues, EveryEntryIsADrawing) {
  const CardsData cards;
  const CardsSuitContainer suits;
  const AvatarContainer avatars;
  const LeaguesIconContainer leagues;
  const ShopItemsIconContainer shop;
  // Names are gathered first and checked in one loop at the end, where a missing picture is
  // reported without hiding the ones after it.
  QStringList pictures{cards.BackOfCard(), cards.GoFishCardsBack(), avatars.DefaultAvatar().Icon};
  for (const CardPack& pack : cards.CardPacks()) {
    pictures.append(pack.CardsPackIcon);
    for (const SuitPack& suit : pack.SuitPacks) pictures.append({suit.Sprites.begin(), suit.Sprites.end()});
  }
  for (const auto& suit : suits.CardSuitDatas()) pictures.append(suit.DefaultSuitImage);
  for (const auto& suit : suits.DailyRewardCardSuitDatas()) pictures.append(suit.DailyRewardSuitImage);
  for (const auto& league : leagues.Datas()) pictures.append(league.Icon);
  for (const auto& item : shop.Datas()) pictures.append(item.Icon);
  for (int number = 0; number < avatars.AvatarsCount(); ++number) {
    pictures.append(avatars.GetAvatar(u"avatar_%1"_s.arg(number)).Icon);
    // Frames are asked for from -1 upwards, so an index below the first one must name a picture as
    // well.
    pictures.append(AvatarframeContainer().GetAvatarFrame(number - 1));
  }
  for (const QString& key : {u"Coin"_s, u"Chip"_s, u"Trophy"_s, u"Xp"_s})
    pictures.append(Wallet().GetCurrencyData(key)->icon);

  for (const QString& picture : pictures) EXPECT_TRUE(Picture::Exists(picture)) << picture.toStdString();
}

// Keys are case-sensitive: "Avatar_1" is not "avatar_1" and gets the default avatar. Leagues and
// daily suits answer null instead, so their callers have to check. A free item is asked for by its
// bare number, and "3" finds "FreeItem_3".
TEST(Catalogues, AnUnknownKeyFindsNothingButTheDefaultAvatar) {
  EXPECT_EQ(AvatarContainer().GetAvatar(u"Avatar_1"_s).Icon, u"avatars/default"_s);
  EXPECT_EQ(LeaguesIconContainer().GetLeagueData(u"League_1"_s), nullptr);
  EXPECT_EQ(CardsSuitContainer().GetDailyRewardSuitData(records::DailySuit{}), nullptr);
  EXPECT_EQ(ShopItemsIconContainer().GetShopFreeItemData(u"3"_s)->ItemKey, u"FreeItem_3"_s);
}

}  // namespace
}  // namespace zelmora::session
