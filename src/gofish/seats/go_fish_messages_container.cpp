#include "gofish/seats/go_fish_messages_container.h"

#include <array>

#include "localization/game_localization.h"
#include "localization/localization_keys.h"
#include "platform/random/random.h"

namespace zelmora::gofish::GoFishMessagesContainer {
namespace {

constexpr auto DrawnRequestedCardKey = "GoFish/DrawnRequestedCard"_L1;
/// A court card and the ace show no number, so each has a text that names it: jack, queen, king and ace.
constexpr std::array NamedRankRequestKeys{"GoFish/RequestCard/Jack"_L1, "GoFish/RequestCard/Queen"_L1,
                                          "GoFish/RequestCard/King"_L1, "GoFish/RequestCard/Ace"_L1};

}  // namespace

using localization::GameLocalization;
namespace Keys = localization::LocalizationKeys::GoFish_GoFish;

QString RequestCard(int rank, const QString& targetName) {
  constexpr int Jack = 11;
  const QString key = rank < Jack ? Keys::RequestCard : NamedRankRequestKeys.at(rank - Jack);
  return GameLocalization::Translate(key, rank, targetName);
}

QString HasCard(int count) {
  if (GameLocalization::CurrentLanguage() != localization::LanguageCode::Fa) {
    // A player hands over at most three cards of a rank, which speech names in words.
    constexpr std::array Words{u"one", u"two", u"three"};
    if (count >= 1 && count <= static_cast<int>(Words.size())) {
      return GameLocalization::Translate(Keys::HasCard, QString::fromUtf16(Words.at(count - 1)));
    }
    return GameLocalization::Translate(Keys::HasCard, count);
  }
  return count == 1 ? GameLocalization::Translate(Keys::HasCard, u"یدونه", u"")
                    : GameLocalization::Translate(Keys::HasCard, count, u"تا");
}

QString GoFish() {
  constexpr std::array GoFishes{Keys::GoFish_0, Keys::GoFish_1, Keys::GoFish_2, Keys::GoFish_3};
  return GameLocalization::Translate(GoFishes.at(Random::Shared().Range(0, static_cast<int>(GoFishes.size()))));
}

QString DrawnRequestedCard() {
  return GameLocalization::Translate(DrawnRequestedCardKey);
}

}  // namespace zelmora::gofish::GoFishMessagesContainer
