#pragma once

// The drawings of the cards and suits, by their names below `assets/art`.

#include <vector>

#include <QColor>
#include <QString>

#include "records/reward.h"
#include "records/suit.h"

namespace zelmora::session {

/// The faces of one suit, from the Two to the Ace.
struct SuitPack {
  records::Suit Suit{};
  std::vector<QString> Sprites;
};

/// One design of the deck.
struct CardPack {
  QString PackId;
  QString CardsPackIcon;
  std::vector<SuitPack> SuitPacks{
      {records::Suit::Clubs}, {records::Suit::Hearts}, {records::Suit::Diamonds}, {records::Suit::Spades}};
};

/// The card packs, the first of which every player owns, and the backs.
class CardsData {
 public:
  CardsData();

  const std::vector<CardPack>& CardPacks() const { return _cardPacks; }
  QString BackOfCard() const;
  QString GoFishCardsBack() const;

 private:
  std::vector<CardPack> _cardPacks;
};
using ICardsData = CardsData;

struct CardSuitData {
  records::ETrumpSuit Suit{};
  QString DefaultSuitImage;
};

struct DailyRewardCardSuitData {
  records::DailySuit Suit{};
  QString DailyRewardSuitImage;
  QColor TextColor;
};

/// The symbols of the suits and of the no-trump modes. A lookup gives null for an unknown code.
class CardsSuitContainer {
 public:
  CardsSuitContainer();

  const std::vector<CardSuitData>& CardSuitDatas() const { return _cardSuitDatas; }
  const std::vector<DailyRewardCardSuitData>& DailyRewardCardSuitDatas() const { return _dailyRewardCardSuitDatas; }
  const CardSuitData* GetSuitData(records::ETrumpSuit suit) const;
  const DailyRewardCardSuitData* GetDailyRewardSuitData(records::DailySuit suit) const;

 private:
  std::vector<CardSuitData> _cardSuitDatas;
  std::vector<DailyRewardCardSuitData> _dailyRewardCardSuitDatas;
};
using ICardsSuitContainer = CardsSuitContainer;

}  // namespace zelmora::session
