#pragma once

#include <QString>

/// What the seats say, in the current language.
namespace zelmora::gofish::GoFishMessagesContainer {

[[nodiscard]] QString RequestCard(int rank, const QString& targetName);
[[nodiscard]] QString HasCard(int count);
/// One of several, at random.
[[nodiscard]] QString GoFish();
[[nodiscard]] QString DrawnRequestedCard();

}  // namespace zelmora::gofish::GoFishMessagesContainer
