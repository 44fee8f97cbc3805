/*
 * Builds the fixed tables that turn card packs and suits into picture names. Both constructors
 * fill their lists once, and the lookups then search them by suit code. Names are only composed
 * here, so a drawing must exist under exactly the name that the pattern yields.
 */
#include "session/catalogues/card_catalogues.h"

#include "core/util/extensions.h"
#include "platform/text/enum_name.h"
#include "platform/vocabulary.h"

namespace zelmora::session {
namespace {

using records::DailySuit;
using records::ETrumpSuit;

constexpr QColor RedSuitInk(0xB0, 0x2A, 0x40);
constexpr QColor BlackSuitInk(0x1B, 0x1F, 0x3B);

CardPack DrawnPack(const QString& id) {
  // The order fixes each sprite's index: 0 is the Two, 9 the jack and 12 the ace.
  static const QStringList ranks = u"2 3 4 5 6 7 8 9 10 jack queen king ace"_s.split(u' ');
  CardPack pack{.PackId = id, .CardsPackIcon = u"cards/%1/icon"_s.arg(id)};
  for (SuitPack& suit : pack.SuitPacks) {
    for (const QString& rank : ranks) {
      // The suit comes from the pack's default list, so Clubs in cardpack_1 starts with
      // "cards/cardpack_1/clubs_2".
      suit.Sprites.push_back(u"cards/%1/%2_%3"_s.arg(id, EnumName(suit.Suit).toLower(), rank));
    }
  }
  return pack;
}

}  // namespace

CardsData::CardsData()
    : _cardPacks{DrawnPack(u"cardpack_0"_s), DrawnPack(u"cardpack_1"_s), DrawnPack(u"cardpack_2"_s),
                 DrawnPack(u"cardpack_gofish"_s)} {}

QString CardsData::BackOfCard() const {
  return u"cards/cardpack_0/back"_s;
}

QString CardsData::GoFishCardsBack() const {
  return u"cards/cardpack_gofish/back"_s;
}

// The trump list also holds three modes that aren't suits and take their symbols from the table
// art. The daily list has the four suits only, each with a text colour.
CardsSuitContainer::CardsSuitContainer()
    : _cardSuitDatas{{ETrumpSuit::Hearts, u"common/suit_hearts"_s}, {ETrumpSuit::Diamonds, u"common/suit_diamonds"_s},
                     {ETrumpSuit::Clubs, u"common/suit_clubs"_s},   {ETrumpSuit::Spades, u"common/suit_spades"_s},
                     {ETrumpSuit::Seras, u"tables/trump_5"_s},      {ETrumpSuit::Naras, u"tables/trump_6"_s},
                     {ETrumpSuit::TakNaras, u"tables/trump_7"_s}},
      _dailyRewardCardSuitDatas{{DailySuit::Hearts, u"common/suit_hearts"_s, RedSuitInk},
                                {DailySuit::Diamonds, u"common/suit_diamonds"_s, RedSuitInk},
                                {DailySuit::Clubs, u"common/suit_clubs"_s, BlackSuitInk},
                                {DailySuit::Spades, u"common/suit_spades"_s, BlackSuitInk}} {}

const CardSuitData* CardsSuitContainer::GetSuitData(ETrumpSuit suit) const {
  return core::Extensions::FindBy(_cardSuitDatas, suit, &CardSuitData::Suit);
}

const DailyRewardCardSuitData* CardsSuitContainer::GetDailyRewardSuitData(DailySuit suit) const {
  return core::Extensions::FindBy(_dailyRewardCardSuitDatas, suit, &DailyRewardCardSuitData::Suit);
}

}  // namespace zelmora::session
