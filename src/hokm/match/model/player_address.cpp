/*
 * Converts a seat address to text and back, where `FromJsonText` relies on `Parse` and throws if
 * that finds no address.
 */
#include "hokm/match/model/player_address.h"

#include <QList>

#include "platform/json/json_value.h"
#include "platform/vocabulary.h"

namespace zelmora::hokm {

QString PlayerAddress::ToString() const {
  return u"{%1,%2}"_s.arg(TeamIndex).arg(PlayerIndex);
}

std::optional<PlayerAddress> PlayerAddress::Parse(QStringView text) {
  if (text.size() < 2) return std::nullopt;
  // Cuts off the first and last character, whatever they are; the size check above keeps both cuts
  // within the text.
  const QList<QStringView> numbers = text.sliced(1).chopped(1).split(u',');
  if (numbers.size() < 2) return std::nullopt;

  bool isTeam = false;
  bool isPlayer = false;
  const PlayerAddress address{numbers[0].trimmed().toInt(&isTeam), numbers[1].trimmed().toInt(&isPlayer)};
  if (!isTeam || !isPlayer) return std::nullopt;
  return address;
}

PlayerAddress PlayerAddress::FromJsonText(const QString& text) {
  if (const auto address = Parse(text)) return *address;
  throw JsonError(u"not a seat address"_s);
}

}  // namespace zelmora::hokm
