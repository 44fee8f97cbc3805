#pragma once

#include <QString>

namespace zelmora::social {

/// A code as the servers know it: the digits of a Persian keyboard become ASCII ones.
[[nodiscard]] inline QString WithAsciiDigits(QString code) {
  for (QChar& character : code) {
    if (character.isDigit()) character = QChar(u'0' + character.digitValue());
  }
  return code;
}

}  // namespace zelmora::social
