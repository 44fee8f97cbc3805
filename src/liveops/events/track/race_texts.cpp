/*
 * Ties each suit to its text tag and its symbol in one table, which serves both to write a tag and
 * to draw a mission.
 */
#include "liveops/events/track/race_texts.h"

#include <algorithm>
#include <array>

namespace zelmora::liveops {

namespace {

struct SuitSprite {
  records::ETrumpSuit Suit;
  QStringView Tag;
  QStringView Symbol;
};

constexpr std::array SuitSprites{
    SuitSprite{records::ETrumpSuit::Hearts, u"<sprite=7>", u"\u2665\uFE0F"},
    SuitSprite{records::ETrumpSuit::Diamonds, u"<sprite=6>", u"\u2666\uFE0F"},
    SuitSprite{records::ETrumpSuit::Clubs, u"<sprite=5>", u"\u2663\uFE0F"},
    SuitSprite{records::ETrumpSuit::Spades, u"<sprite=4>", u"\u2660\uFE0F"},
};

}  // namespace

QString GetLiveOpsTagSprite(records::ETrumpSuit suit) {
  const auto* const sprite = std::ranges::find(SuitSprites, suit, &SuitSprite::Suit);
  // A suit missing from the table gets the tag of the last entry, so the order of entries matters.
  return (sprite == SuitSprites.end() ? SuitSprites.back() : *sprite).Tag.toString();
}

void LiveOpsMission::Init(QString text) {
  // Each occurrence of a tag is replaced.
  for (const auto& sprite : SuitSprites) text.replace(sprite.Tag.toString(), sprite.Symbol.toString());
  SetText(text);
}

}  // namespace zelmora::liveops
