/*
 * Checks the texts that Hokm commands are written to and read from. The first test fixes the exact
 * output, the next ones show how much freedom a received text has, and the last two list what is
 * refused: texts that name no known class, and classes whose members would leave the table in a
 * state that cannot be applied.
 */
#include <gmock/gmock.h>

#include "hokm/match/commands/hokm_command_serializer.h"
#include "hokm/match/table_fixture.h"
#include "platform/json/json.h"

namespace zelmora::hokm {
namespace {

// Both placeholders are filled in one pass, so a percent sign in the members stays as it is.
QString Text(const QString& name, const QString& members) {
  return uR"({"$type":"Zelmora.Common.Hokm.Commands.%1, Assembly-CSharp",%2})"_s.arg(name, members);
}

TEST(HokmCommands, TheClientsCommandsGoOutByteForByte) {
  // Members left unset are written with their defaults, such as PlayCardType 0 and Sender {0,0},
  // and addresses go out as text. Nested objects carry their own type name, and letters outside
  // ASCII are written as they are, without escapes.
  const std::pair<HokmCommand, QString> cases[]{
      {PlayCardCmd{.HokmCardData = {HokmCardData::Queen, Suit::Hearts}, .Sender = {0, 1}},
       Text("PlayCardCmd", R"("HokmCardData":{"$type":"Zelmora.Common.Hokm.Entities.HokmCardData, Assembly-CSharp",)"
                           R"("Rank":11,"Suit":1},"PlayCardType":0,"Type":2,"Sender":"{0,1}")")},
      {TrumpSelectCmd{.Trump = ETrumpSuit::Naras, .Sender = PlayerAddress::Server},
       Text("TrumpSelectCmd", R"("Trump":6,"Type":1,"Sender":"{100,100}")")},
      {ChatCmd{.HokmMessageType = HokmMessageType::Text, .Message = "سلام"},
       Text("ChatCmd", R"("HokmMessageType":1,"Message":"سلام","Type":11,"Sender":"{0,0}")")},
      {SenarioActionCmd{.Message = {SenarioTags::Proud, "k"}},
       Text("SenarioActionCmd",
            R"("SenarioType":0,"Message":{"$type":"Zelmora.Common.Hokm.Commands.SenarioTagMessage, Assembly-CSharp",)"
            R"("Tag":2,"MessageKey":"k"},"Type":14,"Sender":"{0,0}")")},
      {RequestSyncCmd{.IsRoomRecovery = true},
       Text("RequestSyncCmd", R"("IsRoomRecovery":true,"Type":15,"Sender":"{0,0}")")},
      {RequestLeaveCmd{.Sender = {1, 0}}, Text("RequestLeaveCmd", R"("Type":16,"Sender":"{1,0}")")},
  };
  for (const auto& [command, text] : cases) {
    EXPECT_EQ(HokmCommandSerializer::Write(command), text);
    // Compares only which command type comes back, not its members.
    EXPECT_EQ(HokmCommandSerializer::Read(text).index(), command.index());
  }
}

TEST(HokmCommands, ReadsListsInBothFormsAndIgnoresNestedTypeNames) {
  // The outer name works without the part after a comma. The inner "$type" names a real command,
  // yet it neither selects a class nor counts as a seat. An address may contain a space, and a
  // list may be plain or wrapped in "$values". Rank 13 is the ace and rank 1 the two.
  const HokmCommand command = HokmCommandSerializer::Read(
      uR"({
      "$type":"Zelmora.Common.Hokm.Commands.InitialDealCmd",
      "InitialDeck":{"$type":"Zelmora.Common.Hokm.Commands.KickCmd",
                     "{1, 1}":{"$type":"List","$values":[{"$type":"Anything","Rank":13,"Suit":4}]},
                     "{0,1}":[{"Rank":1,"Suit":2}]}})"_s);
  EXPECT_EQ(std::get<InitialDealCmd>(command).InitialDeck, (Deal{{{1, 1}, Cards("AS")}, {{0, 1}, Cards("2D")}}));
}

TEST(HokmCommands, AStoredOpeningHasNoTypeNameAndReadsBack) {
  const QString stored = ToJsonText(FourSeats());
  // Only the command serializer adds type names; the class is known when a stored opening is read,
  // so none is needed.
  EXPECT_FALSE(stored.contains("$type"));
  const auto read = FromJson<InitCmd>(stored);
  EXPECT_TRUE(IsWellFormed(read));
  EXPECT_EQ(read.UserIdAddressMap, FourSeats().UserIdAddressMap);
}

TEST(HokmCommands, OnlyAFullNameFromTheListSelectsAClass) {
  // The prefixed name ends in a valid one and must still fail, so the whole name has to match
  // rather than its end. A valid name in a nested object does not count either.
  for (const char* text : {"[]", "{}", R"({"$type":7})", R"({"$type":"LeaveRespondCmd"})",
                           R"({"$type":"Other.Zelmora.Common.Hokm.Commands.LeaveRespondCmd"})",
                           R"({"Inner":{"$type":"Zelmora.Common.Hokm.Commands.LeaveRespondCmd"}})"}) {
    EXPECT_THAT([text] { HokmCommandSerializer::Read(text); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("json does not have the $type property")))
        << text;
  }
}

TEST(HokmCommands, RefusesWhatCouldNotBeAppliedOrShown) {
  const QString teams = R"("Teams":)" + ToJsonText(FourSeats().Teams);
  // Shows first that these teams make an acceptable sync, so the refusals of a sync with the same
  // teams below come from the one thing changed. The address {-1,-1} is allowed here for a caller
  // not yet chosen, while the half-valid {0,-1} is refused in a TrumpCallerCmd.
  EXPECT_NO_THROW(HokmCommandSerializer::Read(Text("SyncCmd", R"("Sync":{"TrumpCaller":"{-1,-1}",)" + teams + '}')));

  // Most cases sit just past a limit: rank 14 after the ace's 13, team 2 of two teams, turn 4 of
  // seats 0 to 3. The address {0,2} is refused because the teams hold no such member, and the
  // server's {100,100} cannot be dealt cards.
  const std::pair<const char*, QString> cases[]{
      {"LeaveRespondCmd", R"("Type":2)"},
      {"LeaveRespondCmd", R"("Sender":"{x,0}")"},
      {"PlayCardCmd", R"("Sender":"{0,1}")"},
      {"PlayCardCmd", R"("HokmCardData":{"Rank":14,"Suit":1})"},
      {"PlayCardCmd", R"("HokmCardData":{"Rank":1,"Suit":1},"Sender":"{2,0}")"},
      {"TrumpCallerCmd", R"("Caller":"{0,-1}")"},
      {"TrumpSelectCmd", R"("Trump":8)"},
      {"RoundResultCmd", R"("Winner":null)"},
      {"HandResultCmd", R"("WinnerTeamIndex":2)"},
      {"InitialDealCmd", R"("InitialDeck":null)"},
      {"SecondDealCmd", R"("Cards":{"{100,100}":[]})"},
      {"InitCmd", R"("Teams":[{},{}],"UserIdAddressMap":{"a":"{0,0}"})"},
      {"InitCmd", teams + R"(,"UserIdAddressMap":{"a":"{0,2}"})"},
      {"SyncCmd", R"("IsRoomRecovery":true)"},
      {"SyncCmd", R"("Sync":{"TurnIndex":4,)" + teams + '}'},
      {"SyncCmd", R"("Sync":{"GameState":4,"CurrentTrump":0,)" + teams + '}'},
  };
  for (const auto& [name, members] : cases) {
    EXPECT_THROW(HokmCommandSerializer::Read(Text(name, members)), JsonError) << name << members.toStdString();
  }
}

}  // namespace
}  // namespace zelmora::hokm
