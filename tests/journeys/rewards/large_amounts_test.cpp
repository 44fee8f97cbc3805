/*
 * Raises the server's rewards to between 1,000 and 128,500, then plays one session past the places
 * that print them and compares the drawn text with the spelling of the language under test. The
 * same constants feed the server and the expectations, so the two cannot drift apart. They are
 * written before the client starts. The daily cards come first, then the referral in the shop,
 * then the video offer at home, each screen left before the next is opened.
 */
#include "journeys/rewards/rewards_journey.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

/// An amount as a player reads it: thousands grouped, in Persian with its own digits and separator.
struct Amount {
  int value;
  QString english;
  QString persian;
};

const Amount Hearts{128500, u"128,500"_s, u"۱۲۸٬۵۰۰"_s};
const Amount Diamonds{40000, u"40,000"_s, u"۴۰٬۰۰۰"_s};
const Amount Clubs{12500, u"12,500"_s, u"۱۲٬۵۰۰"_s};
const Amount Spades{1000, u"1,000"_s, u"۱٬۰۰۰"_s};
const Amount Video{2500, u"2,500"_s, u"۲٬۵۰۰"_s};
const Amount Referral{25000, u"25,000"_s, u"۲۵٬۰۰۰"_s};

class LargeAmounts : public BilingualRewardsJourney {
 protected:
  // The test parameter picks the spelling, so 12500 is looked for as "12,500" in English and in
  // Persian digits with the Persian separator otherwise.
  [[nodiscard]] QString Written(const Amount& amount) const {
    return GetParam() == Tongue::Persian ? amount.persian : amount.english;
  }

  /// What the texts under `root` show, digits and separators as drawn.
  static QString Drawn(QQuickItem* root) {
    QStringList shown;
    if (!root) return {};
    // The lambda receives itself as an argument because it cannot name itself while its type is
    // still being deduced. A hidden item ends the descent, so its branch adds no text.
    const auto collect = [&](const auto& self, QQuickItem* item) -> void {
      if (!item->isVisible()) return;
      if (const auto* text = qobject_cast<ui::CustomText*>(item)) shown.append(text->DisplayText());
      for (QQuickItem* child : item->childItems()) self(self, child);
    };
    collect(collect, root);
    // The line break keeps neighbouring texts apart: "12" beside ",500" must not read as "12,500".
    return shown.join(u'\n');
  }

  // Gives an empty string when no box is showing, so the caller reports a missing amount.
  QString DrawnMessage() {
    const auto* box = Find<ui::MessageBoxDialog>();
    return box && box->IsShowing() ? box->findChild<ui::CustomText*>(u"Message"_s)->DisplayText() : QString();
  }

  void ExpectDrawn(const QString& shown, std::initializer_list<Amount> amounts, std::string_view where) {
    for (const Amount& amount : amounts) {
      EXPECT_TRUE(shown.contains(Written(amount))) << where << " lacks " << amount.value << " in:\n"
                                                   << shown.toStdString();
    }
  }
};
ZELMORA_IN_BOTH_LANGUAGES(LargeAmounts);

// The stand-in's own amounts are small enough to hide a figure printed without its groups.
TEST_P(LargeAmounts, EveryRewardIsShownWithItsThousandsGrouped) {
  auto& suits = Server().Content()["DailyReward"].at("Suits").as_array();
  // Prizes are assigned by position, from Hearts at index 0 to Spades at index 3.
  for (std::size_t suit = 0; const Amount& amount : {Hearts, Diamonds, Clubs, Spades}) {
    suits.at(suit++).as_object()["Prize"] = amount.value;
  }
  Server().Content()["Ads"].as_object()["RewardValue"] = Video.value;
  // Entry 4 is the referral offer that is redeemed further down.
  Server().Content().Find("FreeCoins", 4)->as_object()["coins"] = Referral.value;
  const auto& inviter = Server().Accounts().AddPerson("Sara");

  StartToMenu();
  Tap(u"LetsGo"_s);
  DismissPrompts(*this);
  ExpectDrawn(Drawn(WaitFor(u"DailyOverlay"_s)), {Hearts, Diamonds, Clubs, Spades}, "the suits' legend");
  Tap(u"DailyOverlay/Info"_s);
  Advance(300ms);
  ExpectDrawn(DrawnMessage(), {Hearts, Diamonds, Clubs, Spades}, "the daily rules");
  DismissPrompts(*this);
  TurnACard();
  TurnACard();
  QStringList faces;
  // Faces without text are left out, so the count is of cards that show a reward.
  for (QQuickItem* face : FindAll(u"Card/Front"_s)) {
    if (const QString drawn = Drawn(face); !drawn.isEmpty()) faces.append(drawn);
  }
  EXPECT_EQ(faces.size(), 2) << faces.join(u" | "_s).toStdString();
  for (const QString& face : faces) {
    // Either card may show any suit's prize, but the whole text has to match: "+12,500" passes and
    // "+12500" does not.
    const bool grouped = std::ranges::any_of(std::initializer_list<Amount>{Hearts, Diamonds, Clubs, Spades},
                                             [&](const Amount& amount) { return face == u"+"_s + Written(amount); });
    EXPECT_TRUE(grouped) << "a card's face reads " << face.toStdString();
  }
  Tap(u"CloseOverlay"_s);
  WaitUntilGone(u"DailyOverlay"_s);
  // The offer that waited beneath the reminder comes back in the lobby.
  Advance(300ms);
  DismissPrompts(*this);

  Tap(u"Footer/ShopTab"_s);
  ScrollTo(u"FreeCoins/Referral"_s);
  Tap(u"FreeCoins/Referral"_s);
  Tap(u"ReferralDialog/Code"_s);
  Type(QString::fromStdString(inviter.Id));
  Tap(u"ReferralDialog/Redeem"_s);
  // The wait takes the English spelling in both languages; the check after it compares the digits
  // as drawn.
  WaitForMessage(u"Dialog/Reward/Message"_s, {Referral.english});
  ExpectDrawn(DrawnMessage(), {Referral}, "the referral's reward");
  Tap(u"CloseButton"_s);

  Tap(u"Footer/HomeTab"_s);
  Tap(u"VideoButton"_s);
  WaitForMessage(u"Page/RewardAd/Description"_s, {Video.english});
  ExpectDrawn(DrawnMessage(), {Video}, "the video's offer");
}

}  // namespace
}  // namespace zelmora::test
