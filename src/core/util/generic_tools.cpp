/*
 * Builds short text codes: random identifiers, and two-letter codes for numbers.
 */
#include "core/util/generic_tools.h"

#include <string_view>

#include "platform/vocabulary.h"

namespace zelmora::core::GenericTools {

QString GenerateUUID(int length) {
  constexpr std::u16string_view Base62 = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (length < 0) throw std::out_of_range("An identifier cannot have a negative length.");
  QString identifier(length, Qt::Uninitialized);
  // Each character is drawn on its own, so letters may repeat, and a length of 0 gives an empty
  // text.
  for (QChar& character : identifier) character = Base62[Random::Shared().Range(0, static_cast<int>(Base62.size()))];
  return identifier;
}

QString ConvertToBase52(int value) {
  constexpr std::u16string_view Letters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr int Base = Letters.size();
  if (value < 0) throw std::out_of_range("A negative value has no letter code.");
  // The cap is 52 * 52 - 1 = 2703, the last value that two letters can hold. The first letter
  // counts the 52s: 54 gives 1 and 2, so "bc".
  const int capped = std::min(value, Base * Base - 1);
  return QString(Letters[capped / Base]) + Letters[capped % Base];
}

}  // namespace zelmora::core::GenericTools
