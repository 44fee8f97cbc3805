/*
 * Checks the JSON form of the GoFish commands in both directions. One command is written and
 * compared as text, while small hand-made objects are read into a variant of command types. Read
 * wraps a class name and some members into such an object, so that a test states just the part it
 * is about. The last two tests cover refusals: first texts that select no class, then known
 * classes whose members hold values they cannot accept.
 */
#include <gmock/gmock.h>

#include "gofish/commands/go_fish_command_serializer.h"
#include "platform/json/json_value.h"
#include "support/printers.h"

namespace zelmora::gofish {
namespace {

using records::Suit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The word after the comma differs from the one that Write puts out, so reading through here also
// shows that this part plays no role in choosing the class. One arg call fills both placeholders,
// so a percent sign inside the members is not taken for another placeholder.
GoFishCommand Read(const char* className, const char* members) {
  return GoFishCommandSerializer::Read(uR"({"$type": "Zelmora.Common.GoFish.Commands.%1, AnyWord", %2})"_s.arg(
      QLatin1StringView(className), QLatin1StringView(members)));
}

TEST(GoFishCommands, ARequestIsWrittenWithItsTypeNameFirst) {
  // Type is not set here and still goes out as 2, since it belongs to the command class. The
  // command's own members come first, then Type and SenderIndex; the comparison is on text, so a
  // changed order fails too.
  EXPECT_EQ(GoFishCommandSerializer::Write(RequestCardCmd{.TargetIndex = 3, .RequestedCardRank = 7, .SenderIndex = 1}),
            uR"({"$type":"Zelmora.Common.GoFish.Commands.RequestCardCmd, Assembly-CSharp",)"
            uR"("TargetIndex":3,"RequestedCardRank":7,"Type":2,"SenderIndex":1})"_s);
}

TEST(GoFishCommands, TheClassIsChosenByTypeNameAndMissingMembersKeepTheirDefaults) {
  const auto kick = std::get<KickCmd>(Read("KickCmd", R"("KickedPlayerIndex": 2)"));
  EXPECT_EQ(kick.KickedPlayerIndex, 2);
  EXPECT_EQ(kick.SenderIndex, NoSeat);

  EXPECT_TRUE(std::holds_alternative<RequestSyncCmd>(Read("RequestSyncCmd", R"("SenderIndex": 2)")));
  // An explicit null leaves the optional member empty instead of being refused.
  EXPECT_FALSE(std::get<SyncCmd>(Read("SyncCmd", R"("PlayerTimeoutTimer": null)")).PlayerTimeoutTimer);
  EXPECT_TRUE(
      std::get<RespondToCardRequestCmd>(Read("RespondToCardRequestCmd", R"("IsGoFish": true)")).GivenCards.empty());
}

TEST(GoFishCommands, ListsAndMapsAreReadWithOrWithoutTypeNames) {
  for (const char* cards :
       {R"("GivenCards": [{"Rank": 14, "Suit": 4}])",
        R"("GivenCards": {"$type": "List", "$values": [{"$type": "Card", "Rank": 14, "Suit": 4}]})"}) {
    EXPECT_THAT(std::get<RespondToCardRequestCmd>(Read("RespondToCardRequestCmd", cards)).GivenCards,
                ElementsAre(GoFishCardData{14, Suit::Spades}));
  }
  // The "$type" entry sits among the scores and must be skipped, as it cannot be a seat number;
  // the text keys "0" and "2" become integers.
  EXPECT_THAT(
      std::get<UpdateScoresCmd>(Read("UpdateScoresCmd", R"("Scores": {"$type": "Map", "0": 3, "2": 1})")).Scores,
      ElementsAre(Pair(0, 3), Pair(2, 1)));
}

TEST(GoFishCommands, ATextThatNamesNoCommandIsRefused) {
  // A numeric Type does not stand in for the type name, a KickCmd from the Hokm namespace is not
  // taken for the one here, and a bare number is no object at all.
  for (const auto& text : {uR"({"Type": 13})"_s, uR"({"$type": "Zelmora.Common.Hokm.Commands.KickCmd"})"_s, u"7"_s}) {
    EXPECT_THAT([&] { GoFishCommandSerializer::Read(text); },
                ThrowsMessage<JsonError>(HasSubstr("json does not have the $type property")));
  }
}

TEST(GoFishCommands, WhatNoPackOrClassAllowsIsRefused) {
  // The rank bounds show up on both sides: 14 is read in the list test above, while 0, 1 and 15
  // are refused here. Suits likewise end at 4.
  constexpr std::pair<const char*, const char*> Cases[] = {
      {"KickCmd", R"("Type": 99)"},
      {"KickCmd", R"("Type": 7)"},
      {"DrawCardCmd", R"("Card": {"Rank": 0, "Suit": 1})"},
      {"DrawCardCmd", R"("Card": {"Rank": 5, "Suit": 5})"},
      {"DrawCardCmd", R"("Card": null)"},
      {"RequestCardCmd", R"("RequestedCardRank": 15)"},
      {"CompleteSetCollectedCmd", R"("CompletedRank": 1)"},
      {"StartGameCmd", R"("DeckCount": 2000000000)"},
      {"SyncCmd", R"("PlayersData": [{"Hand": [{"Rank": 1, "Suit": 1}]}])"},
      // Booked as a result, this would empty the wallet.
      {"EndGameCmd", R"("EndGameResult": null)"},
  };
  for (const auto& [className, members] : Cases) EXPECT_THROW(Read(className, members), JsonError) << members;
}

}  // namespace
}  // namespace zelmora::gofish
