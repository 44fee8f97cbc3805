#pragma once

#include <vector>

#include <QString>

namespace zelmora::gofish {

/// The figures of a table that client and server compare at every turn. The lists are in seat order.
struct SyncGoFishDto {
  /// The server's form: every figure in decimal, with nothing between them.
  [[nodiscard]] QString GetHash() const {
    QString hash = QString::number(TurnIndex) + QString::number(DeckCount);
    for (const int score : PlayerScores) hash += QString::number(score);
    for (const int count : PlayerCardsCount) hash += QString::number(count);
    return hash;
  }

  int TurnIndex = 0;
  int DeckCount = 0;
  std::vector<int> PlayerScores;
  std::vector<int> PlayerCardsCount;
};

}  // namespace zelmora::gofish
