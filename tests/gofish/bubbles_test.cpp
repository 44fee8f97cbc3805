/*
 * Checks the sentences that players say in their speech bubbles, in English and in Persian. The
 * language is a test parameter set by the fixture, and the expected texts come from the same
 * translation table or are written out here.
 */
#include <gtest/gtest.h>

#include "gofish/seats/go_fish_messages_container.h"
#include "localization/game_localization.h"
#include "support/test_installation.h"

namespace zelmora::gofish {
namespace {

using localization::GameLocalization;
using localization::LanguageCode;

class GoFishBubbles : public testing::TestWithParam<LanguageCode> {
 protected:
  // Runs after the members below are built, so the language is chosen once the installation and
  // the texts exist.
  GoFishBubbles() { GameLocalization::SetLanguage(GetParam()); }

  test::TestInstallation install;
  GameLocalization texts;
};

TEST_P(GoFishBubbles, SayTheTextsOfTheGamesKeyTable) {
  QSet<QString> said;
  // The text is drawn at random. With four choices, 200 draws make a missed one very unlikely, and
  // comparing whole sets also catches a text from outside the table.
  for (int draw = 0; draw < 200; ++draw) said.insert(GoFishMessagesContainer::GoFish());
  QSet<QString> goFishes;
  for (const char* key : {"GoFish_0", "GoFish_1", "GoFish_2", "GoFish_3"}) {
    goFishes.insert(GameLocalization::Translate(u"GoFish/GoFish/"_s + QLatin1StringView(key)));
  }
  EXPECT_EQ(said, goFishes);
  EXPECT_EQ(GoFishMessagesContainer::RequestCard(7, u"Sara"_s),
            GameLocalization::Translate(u"GoFish/GoFish/RequestCard"_s, 7, u"Sara"_s));
  EXPECT_TRUE(GoFishMessagesContainer::RequestCard(12, u"Sara"_s).contains(u"Sara"_s));
}

TEST_P(GoFishBubbles, CountTheGivenCardsInTheWordsOfTheLanguage) {
  const bool persian = GetParam() == LanguageCode::Fa;
  EXPECT_EQ(GoFishMessagesContainer::HasCard(1), persian ? u"آره، یدونه دارم!"_s : u"Yes, I have one!"_s);
  EXPECT_EQ(GoFishMessagesContainer::HasCard(3), persian ? u"آره، 3تا دارم!"_s : u"Yes, I have three!"_s);
  // Past what one hand can give, the number itself.
  EXPECT_EQ(GoFishMessagesContainer::HasCard(4), persian ? u"آره، 4تا دارم!"_s : u"Yes, I have 4!"_s);
}

TEST_P(GoFishBubbles, ReadInTheDirectionOfTheLanguageWhateverTheName) {
  const bool persian = GetParam() == LanguageCode::Fa;
  // Qt judges direction by the first letter that has one, so a sentence opening with a name in the
  // other script would turn round.
  for (const int rank : {7, 11, 14}) {
    for (const QString& name : {u"Navid"_s, u"فرهاد"_s}) {
      EXPECT_EQ(GoFishMessagesContainer::RequestCard(rank, name).isRightToLeft(), persian) << rank;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(In, GoFishBubbles, testing::Values(LanguageCode::En, LanguageCode::Fa));

}  // namespace
}  // namespace zelmora::gofish
