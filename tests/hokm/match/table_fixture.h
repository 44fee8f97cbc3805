/*
 * Lets match tests write hands as short strings, open a match with four seated users, and print
 * cards and seats legibly when an expectation fails.
 */
#pragma once

#include "hokm/match/rules/client_logic.h"
#include "support/printers.h"

namespace zelmora::hokm {

inline void PrintTo(const HokmCardData& card, std::ostream* out) {
  *out << card.ToString().toStdString();
}
inline void PrintTo(const PlayerAddress& seat, std::ostream* out) {
  *out << seat.ToString().toStdString();
}

/// Reads cards such as "QH 2C TS".
inline CardList Cards(const QString& names) {
  CardList cards;
  for (const QString& name : names.split(' ')) {
    // "QH" gives 10 + 1 = 11 and 0 + 1 = 1, and an ace gives 12 + 1 = 13. Names need exactly one
    // space between them, since an empty name has no name[0] to read.
    cards.push_back({static_cast<int>(QStringView(u"23456789TJQKA").indexOf(name[0])) + 1,
                     static_cast<Suit>(QStringView(u"HDCS").indexOf(name[1]) + 1)});
  }
  return cards;
}

/// Opens a match of the users "00", "01", "10" and "11", each named after its seat.
inline InitCmd FourSeats() {
  InitCmd init{.Config = {.TricksPerRound = 7, .HandPerMatch = 7}, .Sender = PlayerAddress::Server};
  for (const int team : {0, 1}) {
    init.Teams.push_back({.Index = team});
    for (const int member : {0, 1}) {
      const QString userId = QString::number(team) + QString::number(member);
      init.Teams.back().Members.push_back({.UserId = userId, .Address = {team, member}});
      init.UserIdAddressMap[userId] = {team, member};
    }
  }
  return init;
}

}  // namespace zelmora::hokm
