#include <algorithm>

#include "journeys/shop/shop_journey.h"
#include "platform/tween/transform.h"
#include "shop/items/cards_shuffler.h"
#include "shop/store/promotion_dialog.h"

namespace zelmora::test {
namespace {

class ShopScreens : public ShopJourney, public testing::WithParamInterface<Tongue> {
 public:
  ShopScreens() { Speak(GetParam()); }

  /// Each shape's picture waits for the first-buy ribbons to rest on their title, as a new tile's ribbon grows it anew.
  void Shoot(const QString& name, Duration after = 500ms) {
    Advance(after);
    const QSize before = Shapes.front().first;
    for (const auto& [size, suffix] : Shapes) {
      Resize(size);
      const auto atRest = [this](bool onTitle) {
        return std::ranges::all_of(FindAll(u"FirstTimeOffer"_s), [onTitle](QQuickItem* ribbon) {
          const auto whole = [ribbon](const char* part) {
            auto* shown = ribbon->property(part).value<QQuickItem*>();
            return shown == nullptr || Transform(shown).Scale() == platform::Scale2D{1};
          };
          return whole("titleText") || (!onTitle && whole("coinHolder"));
        });
      };
      // Ribbons whose turns are apart may never show their titles together; then each shows one of its texts whole.
      EXPECT_TRUE(AdvanceUntil([&] { return atRest(true); }, 3700ms) ||
                  AdvanceUntil([&] { return atRest(false); }, 3700ms))
          << name.toStdString();
      Screenshot(u"shop_"_s + name + QStringView(suffix).toString());
    }
    Resize(before);
  }

  /// Where the footer starts to cover the page: the top of the chosen tab's raised arch, less the arch's shadow.
  double FooterTop() {
    constexpr double ArchShadow = 16;
    QQuickItem* footer = Find(u"Footer"_s);
    return DrawnRect(footer).top() - ArchShadow * footer->mapRectToScene({0, 0, 1, 1}).height();
  }
};

TEST_P(ShopScreens, TheTabsHoldOnEveryShapeOfScreen) {
  StartInShop();
  Shoot(u"coins"_s, 2700ms);
  // Each shape lays the list out anew, so each is scrolled to its own end.
  const QSize phone = Shapes.front().first;
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    ScrollTo(u"ShopGiftCode"_s);
    Advance(500ms);
    EXPECT_LT(DrawnRect(Find(u"ShopGiftCode"_s)).bottom(), FooterTop()) << suffix.size();
    Screenshot(u"shop_coins_end"_s + QStringView(suffix).toString());
  }
  Resize(phone);

  Tap(u"CardsTabButton"_s);
  Shoot(u"cards"_s);
  // The three packs stand whole above the raised tab on every shape, with no need to scroll.
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    EXPECT_LT(DrawnRect(Find(u"CardPack3"_s)).bottom(), FooterTop()) << size.width() << " x " << size.height();
  }
  Resize(phone);
  // The preview lifts one card after another out of the fan for as long as it plays.
  Tap(u"CardPack2/Preview"_s);
  // Through a whole cycle, the raised card and the one that flies aside stay inside the pack's frame and clear of its
  // price.
  QQuickItem* pack = Find(u"CardPack2"_s);
  auto* stack = pack->findChild<shop::CardsShuffler*>();
  QQuickItem* price = Find(u"CardPack2/Price"_s);
  constexpr double Frame = 5;
  constexpr auto Cycle = 1100ms;
  constexpr auto Step = 20ms;
  for (auto at = 0ms; at < Cycle; at += Step) {
    const QRectF tile = pack->mapRectToScene(pack->boundingRect());
    const double frame = Frame * tile.width() / pack->width();
    const QRectF cards = DrawnRect(stack);
    EXPECT_TRUE(tile.adjusted(frame, frame, -frame, -frame).contains(cards)) << at.count() << " ms";
    EXPECT_FALSE(cards.intersects(DrawnRect(price))) << at.count() << " ms";
    Advance(Step);
  }
  Shoot(u"cards_preview"_s, 400ms);
  Tap(u"AvatarsTabButton"_s);
  Shoot(u"avatars"_s);
  ScrollTo(u"Avatar115"_s);
  Shoot(u"avatars_locked"_s);
  // Scrolled to its end, the last row of avatars stands clear of the raised tab too.
  const QString lastAvatar = Find(u"Avatar115"_s)->parentItem()->childItems().back()->objectName();
  for (const auto& [size, suffix] : Shapes) {
    Resize(size);
    ScrollTo(lastAvatar);
    Advance(500ms);
    EXPECT_LT(DrawnRect(Find(lastAvatar)).bottom(), FooterTop()) << size.width() << " x " << size.height();
  }
  Resize(phone);
  ScrollTo(u"Avatar115"_s);
  Tap(u"Avatar114/Price"_s);
  Shoot(u"conversion"_s);
  Shoot(u"conversion_chip"_s, 1600ms);
  Tap(u"ChipConversion/CloseMark"_s);
  // A player who has spent down to ten coins: the header says so too.
  constexpr int FewCoins = 10;
  Get<session::Wallet>().SetCurrencyValue(session::CurrencyType::Coin, FewCoins);
  Get<ui::IMainMenuHeader>().CoinStatViewManager()->UpdateValue(FewCoins);
  Tap(u"Avatar114/Price"_s);
  // At the same moment of the coin-to-chip loop as the shot before.
  Shoot(u"conversion_short"_s, 2100ms);
  EXPECT_EQ(TextOf(u"Header/Coins"_s), QString::number(FewCoins));
}

TEST_P(ShopScreens, TheDialogsAndTheSandboxReadWell) {
  StartAtHome(*this);
  Tap(u"VideoButton"_s);
  Shoot(u"video_explained"_s);
  Tap(u"CloseButton"_s);
  Shoot(u"video"_s, 1500ms);
  Shoot(u"video_watched"_s, 4s);
  Tap(u"AdCard/Collect"_s);
  Tap(u"Footer/ShopTab"_s);
  const auto pulsing = [this] { return Transform(Find(u"Header/Coins"_s)).Scale() != platform::Scale2D{1}; };
  const auto settled = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      if (pulsing()) return false;
      Advance(20ms);
    }
    return true;
  };
  // The dialogs are pictured over the shop of a player who has not bought yet, so the first-buy offers still stand,
  // and over a header at rest.
  ASSERT_TRUE(AdvanceUntil(settled, 10s));
  using enum ui::DialogType;
  for (const auto type : {GetGiftCode, EnterReferralCode, InviteFriends, MarketNotConnected, FirstTimeOfferPromotion}) {
    Get<ui::IDialogManager>().ShowDialog(
        {.Type = type, .BeforeShowData = shop::PromotionDialogData{.IconIds = {2, 3, std::nullopt}}});
    Shoot(EnumName(type), 1500ms);
  }
  Get<ui::IDialogManager>().ShowDialog(InviteFriends);
  Tap(u"InviteDialog/Share"_s);
  Shoot(u"copied"_s);
  Get<ui::IDialogManager>().CloseDialog(InviteFriends);
  Advance(1s);

  Tap(u"Package203"_s);
  Shoot(u"purchase_sheet"_s, 2s);
  // The sheet names the package as the shop does, with its price, and not by its id.
  EXPECT_EQ(TextOf(u"PurchaseSheet/Product"_s), TextOf(u"Package203/Amount"_s) + u'\n' + TextOf(u"Package203/Price"_s));
  Tap(u"PurchaseSheet/Pay"_s);
  Shoot(u"purchase_finished"_s, 1s);
  // The coins bought fly to the header once the message is closed.
  Tap(u"CloseButton"_s);
  ASSERT_TRUE(AdvanceUntil(pulsing, 5s));
  ASSERT_TRUE(AdvanceUntil(settled, 10s));
}

TEST_P(ShopScreens, ANewPromotionGreetsThePlayerAndLeadsToTheShop) {
  PostponeDailyReward(*this);
  StartToMenu();
  WaitFor(u"LimitedTimeOffer"_s);
  Shoot(u"promotion"_s, 1s);
  Tap(u"LimitedTimeOffer/Confirm"_s);
  WaitFor(u"Package204/ExtraCoins"_s);
  EXPECT_FALSE(IsShown(u"LimitedTimeOffer"_s));
}

ZELMORA_IN_BOTH_LANGUAGES(ShopScreens);

TEST_F(ShopJourney, APromotionReportsItsCloseOnceEvenWhenThatOpensAnotherDialog) {
  StartAtHome(*this);
  auto& dialogs = Get<ui::IDialogManager>();
  int closes = 0;
  const auto onClose = [&] {
    ++closes;
    dialogs.ShowDialog(ui::DialogType::MarketNotConnected);
  };
  dialogs.ShowDialog({.Type = ui::DialogType::LimitedTimeOfferPromotion,
                      .DialogShow = ui::DialogShow::SHOW_PREVIOUS,
                      .BeforeShowData = shop::PromotionDialogData{.OnClose = onClose}});
  Tap(u"LimitedTimeOffer/Confirm"_s);
  Tap(u"LimitedTimeOffer/CloseMark"_s);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(dialogs.IsDialogShowing(ui::DialogType::MarketNotConnected));
}

}  // namespace
}  // namespace zelmora::test
