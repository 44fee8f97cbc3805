#pragma once

#include <vector>

#include <QString>

#include "records/suit.h"
#include "session/catalogues/card_catalogues.h"

namespace zelmora::table {

/// The pictures of the cards, by pack. Whatever a pack lacks comes from the catalogue's first pack, and what that lacks
/// too is the empty name.
class CardsFactory {
 public:
  CardsFactory() = default;
  CardsFactory(std::vector<session::CardPack> packs, QString back);
  void Init(session::ICardsData& catalogue);

  /// Takes anything with a `Suit` and a `Rank` from 1, the Two, to 13, the Ace.
  [[nodiscard]] QString GetCardSprite(const QString& packId, const auto& card) const {
    return Face(packId, static_cast<records::Suit>(card.Suit), static_cast<qint64>(card.Rank) - 1);
  }
  /// Takes anything with a `Suit` and a `Rank` from 2, the Two, to 14, the Ace.
  [[nodiscard]] QString GetGoFishCardSprite(const QString& packId, const auto& card) const {
    return Face(packId, static_cast<records::Suit>(card.Suit), static_cast<qint64>(card.Rank) - 2);
  }
  [[nodiscard]] QString GetPackSprite(const QString& packId) const;
  [[nodiscard]] bool HasPack(const QString& packId) const { return FindPack(packId) != nullptr; }
  [[nodiscard]] const QString& GetCardBack() const { return _back; }

 private:
  [[nodiscard]] const session::CardPack* FindPack(const QString& packId) const;
  [[nodiscard]] QString Face(const QString& packId, records::Suit suit, qint64 index) const;

  std::vector<session::CardPack> _packs;
  QString _back;
};
using ICardsFactory = CardsFactory;

}  // namespace zelmora::table
