/*
 * Finds a card's picture in up to two tries, first in the pack asked for and then in the
 * catalogue's first. `FaceIn` answers a missing pack, suit or index with an empty name, and that
 * is what starts the second try.
 */
#include "table/cards/cards_factory.h"

#include "core/util/extensions.h"

namespace zelmora::table {
namespace {

QString FaceIn(const session::CardPack* pack, records::Suit suit, qint64 index) {
  const auto* faces = pack ? core::Extensions::FindBy(pack->SuitPacks, suit, &session::SuitPack::Suit) : nullptr;
  // The index is a rank less its offset: for `GetCardSprite` an Ace, 13, asks for 12. A rank of 0
  // gives -1, which must be refused before the cast to an unsigned type.
  if (!faces || index < 0 || index >= std::ssize(faces->Sprites)) return {};
  return faces->Sprites[static_cast<std::size_t>(index)];
}

}  // namespace

CardsFactory::CardsFactory(std::vector<session::CardPack> packs, QString back)
    : _packs(std::move(packs)), _back(std::move(back)) {}

void CardsFactory::Init(session::ICardsData& catalogue) {
  *this = {catalogue.CardPacks(), catalogue.BackOfCard()};
}

QString CardsFactory::GetPackSprite(const QString& packId) const {
  // A known pack without an icon falls back just as an unknown one does.
  if (const auto* pack = FindPack(packId); pack && !pack->CardsPackIcon.isEmpty()) return pack->CardsPackIcon;
  return _packs.empty() ? QString() : _packs.front().CardsPackIcon;
}

const session::CardPack* CardsFactory::FindPack(const QString& packId) const {
  return core::Extensions::FindBy(_packs, packId, &session::CardPack::PackId);
}

QString CardsFactory::Face(const QString& packId, records::Suit suit, qint64 index) const {
  const QString face = FaceIn(FindPack(packId), suit, index);
  return face.isEmpty() && !_packs.empty() ? FaceIn(&_packs.front(), suit, index) : face;
}

}  // namespace zelmora::table
