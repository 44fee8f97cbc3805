#include "gofish/seats/go_fish_messages_container.h"

#include <array>

#include "localization/game_localization.h"
#include "platform/random/random.h"

namespace zelmora::gofish::GoFishMessagesContainer {

using localization::GameLocalization;

QString RequestCard(int rank, const QString& targetName) {
  // A court card and the ace show no number, so each has a text that names it.
  constexpr int Jack = 11;
  constexpr std::array NamedRanks{"GoFish/RequestCard/Jack"_L1, "GoFish/RequestCard/Queen"_L1,
                                  "GoFish/RequestCard/King"_L1, "GoFish/RequestCard/Ace"_L1};
  const auto key = rank < Jack ? "GoFish/RequestCard/Number"_L1 : NamedRanks.at(rank - Jack);
  return GameLocalization::Translate(key, rank, targetName);
}

QString HasCard(int count) {
  const QString key = u"GoFish/HasCard"_s;
  if (GameLocalization::CurrentLanguage() != localization::LanguageCode::Fa) {
    return GameLocalization::Translate(key, count, u"");
  }
  return count == 1 ? GameLocalization::Translate(key, u"یدونه", u"") : GameLocalization::Translate(key, count, u"تا");
}

QString GoFish() {
  constexpr std::array Keys{"GoFish/GoFish/Plain"_L1, "GoFish/GoFish/Sorry"_L1, "GoFish/GoFish/Tease"_L1};
  return GameLocalization::Translate(Keys.at(Random::Shared().Range(0, static_cast<int>(Keys.size()))));
}

QString DrawnRequestedCard() {
  return GameLocalization::Translate(u"GoFish/DrawnRequestedCard"_s);
}

}  // namespace zelmora::gofish::GoFishMessagesContainer
