/*
 * Checks how records, enums, containers and loose values are read from JSON and written back. The
 * types below are made for the purpose, and the macros name the members that take part and their
 * order. Most tests read a text into `Everything` and look at its members or at the text written
 * from it, where order and number format count as well.
 */
#include "platform/json/json.h"

#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/vocabulary.h"

namespace zelmora::platform::json_test {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// `default` is a keyword, hence the underscore; the text "Default" still reads as this value.
enum class Colour { Red = 1, default_ = 2 };
ZELMORA_ENUM(Colour, Red, default_);

// Stands in JSON as a text such as "#3", both as a value and as a map key. The comparison is
// needed for its place as a key in `std::map`.
struct Seat {
  int Number = 0;
  [[nodiscard]] QString ToJsonText() const { return u"#%1"_s.arg(Number); }
  static Seat FromJsonText(const QString& text) { return {text.mid(1).toInt()}; }
  auto operator<=>(const Seat&) const = default;
};

struct Card {
  static constexpr std::string_view JsonTypeName = "Game.Card, Module";
  int Rank = 7;
};
ZELMORA_RECORD(Card, Rank);

struct Command {
  int Type = 2;
  Seat Sender;
};
ZELMORA_RECORD(Command, Type, Sender);

struct Play : Command {
  static constexpr std::string_view JsonTypeName = "Game.Play, Module";
  Card Played;
};
ZELMORA_DERIVED_RECORD(Play, Command, Played);

struct Leave : Command {};
ZELMORA_DERIVED_RECORD(Leave, Command);

// `name` and `Name` differ only in case: an exact match goes first, so {"Name":5} fills `Name` and
// leaves `name` at "guest". Other spellings still find their member, as "ID" finds `Id`.
struct Everything {
  QString name = u"guest"_s;
  QString Name;
  std::int64_t Id = 0;
  float Rate = 0.2F;
  // The default is 0 and not empty, so that a missing member (0) can be told from a null one
  // (empty).
  std::optional<int> Avatar = 0;
  Colour Tint = Colour::Red;
  DateTime When;
  TimeSpan Length{};
  std::vector<Card> Hand;
  std::set<QString> Tags;
  std::map<Seat, std::vector<Card>> Deal;
  std::map<int, bool> Ready;
  std::pair<Card, Seat> Winner;
  std::shared_ptr<Card> Shared;
  JsonValue Extra;
};
ZELMORA_RECORD(Everything, name, Name, Id, Rate, Avatar, Tint, When, Length, Hand, Tags, Deal, Ready, Winner, Shared,
               Extra);

TEST(Json, EveryKindOfMemberSurvivesARoundTripLetterForLetter) {
  // Each value is one that a careless round trip would change: the `Id` is 2^53 + 1, which a
  // double cannot hold, 0.2 is a float that must not grow digits, 9 has no enumerator in `Colour`,
  // and "z" stands before "a".
  const std::string text =
      R"({"name":"","Name":"سلام \"x\"\n:","Id":9007199254740993,"Rate":0.2,"Avatar":null,"Tint":9,)"
      R"("When":"2025-03-20T09:01:30.1234567Z","Length":"1.02:03:04","Hand":[{"Rank":1},{"Rank":2}],"Tags":["a","b"],)"
      R"("Deal":{"#1":[{"Rank":3}],"#2":[]},"Ready":{"-1":false,"2":true},"Winner":{"Key":{"Rank":4},"Value":"#3"},)"
      R"("Shared":{"Rank":5},"Extra":{"z":[1,0.5,null],"a":{}}})";
  EXPECT_EQ(ToJson(FromJson<Everything>(text)).toStdString(), text);
}

TEST(Json, MissingKeepsTheDefaultAndNullClears) {
  const auto missing = FromJson<Everything>(R"({"Unknown":[1]})");
  EXPECT_EQ(missing.name, u"guest");
  EXPECT_EQ(missing.Avatar, 0);

  const auto cleared = FromJson<Everything>(R"({"name":null,"Avatar":null,"Hand":null,"Deal":null})");
  EXPECT_TRUE(cleared.name.isNull());
  EXPECT_EQ(cleared.Avatar, std::nullopt);
  EXPECT_EQ(ToJsonValue(cleared)["name"].Serialized(), "null");
}

TEST(Json, ReadsWhatOtherWritersSend) {
  // Lists may come wrapped in "$values", where a null element is dropped, and a "$type" inside a
  // map is not taken for a key. Numbers may come as text and text as a number.
  const auto read = FromJson<Everything>(R"({"ID":"12","avatar":3.0,"Name":5,"Tint":"Default",
      "Hand":{"$type":"List","$values":[{"$type":"Card","rank":1},null]},"Deal":{"$type":"Map","#4":[]}})");
  EXPECT_EQ(read.Id, 12);
  EXPECT_EQ(read.Avatar, 3);
  EXPECT_EQ(read.Name, u"5");
  EXPECT_EQ(read.name, u"guest");
  EXPECT_EQ(read.Tint, Colour::default_);
  EXPECT_THAT(read.Hand, ElementsAre(::testing::Field(&Card::Rank, 1)));
  EXPECT_THAT(read.Deal, ElementsAre(::testing::Key(Seat{4})));
}

TEST(Json, RefusesWhatDoesNotFit) {
  // Nesting this deep must end in a refusal, not in an exhausted stack.
  const std::string deep = R"({"Extra":)" + std::string(5000, '[');
  // Several numbers lie just past their type: 9223372036854775808 is one more than `std::int64_t`
  // holds and 2147483648 one more than a 32-bit `int`. A null is refused for `Id` and `When`,
  // which have no empty state.
  for (const char* text : {"", "null", "[]", "{} x", "{\"Name\":\"\xff\"}", R"({"Id":null})", R"({"Id":1.5})",
                           R"({"Id":1e19})", R"({"Id":9223372036854775808})", R"({"Avatar":2147483648})",
                           R"({"Rate":1e39})", R"({"Name":{}})", R"({"When":null})", R"({"When":"soon"})",
                           R"({"Hand":{}})", R"({"Ready":{"x":true}})", R"({"Tint":"Green"})", deep.c_str()}) {
    EXPECT_FALSE(TryFromJson<Everything>(text)) << text;
  }
}

TEST(Json, ADocumentFarLargerParsedThanAsTextIsReadWhole) {
  QByteArrayList cards;
  // Each card takes 10 bytes, so the whole text is only about 550 kB.
  for (int rank = 0; rank < 50000; ++rank) cards += "{\"Rank\":" + QByteArray::number(rank % 10) + '}';
  const auto hand = FromJson<std::vector<Card>>('[' + cards.join(',') + ']');
  ASSERT_EQ(hand.size(), 50000U);
  EXPECT_EQ(hand.back().Rank, 9);
}

TEST(Json, AnErrorSaysWhereWithoutQuotingTheValue) {
  EXPECT_THAT([] { return FromJson<Everything>(R"({"Hand":[{},{"Rank":"secret"}]})"); },
              ThrowsMessage<JsonError>(StrEq("Hand[1].Rank: expected an integer, found string")));
}

TEST(Json, TypeNamesComeFirstAndOwnMembersBeforeInheritedOnes) {
  // The seat gets no type name, since it is written as a text and not as an object.
  EXPECT_EQ(ToJson(Play(), JsonTypeNames::Write).toStdString(),
            R"({"$type":"Game.Play, Module","Played":{"$type":"Game.Card, Module","Rank":7},"Type":2,"Sender":"#0"})");
  EXPECT_EQ(ToJson(Play()).toStdString(), R"({"Played":{"Rank":7},"Type":2,"Sender":"#0"})");
  EXPECT_EQ(FromJson<Leave>(R"({"Sender":"#3"})").Sender, Seat{3});
}

TEST(Json, ScalarsAndAdHocObjectsStandAtTheTopLevel) {
  EXPECT_EQ(FromJson<QString>(u"\"abc\""_s), u"abc");
  EXPECT_TRUE(FromJson<bool>(QByteArray("\xEF\xBB\xBF true ")));
  EXPECT_FALSE(FromJson<std::optional<Card>>("null"));
  EXPECT_EQ(ToJson(JsonObject().Add("ids", QStringList{u"a"_s}).Add("inner", JsonObject())).toStdString(),
            R"({"ids":["a"],"inner":{}})");
}

}  // namespace zelmora::platform::json_test
