// The Hokm table lays itself out from the window's shape: the board meets the hand, and nothing that talks covers what
// a seat shows of itself.

#include <utility>
#include <vector>

#include <QQuickWindow>

#include "hokm/table/cards/card_controller.h"
#include "standin/hokm/hokm_wire.h"
#include "standin/room/rooms.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"
#include "ui/text/custom_text.h"

namespace zelmora::test {
namespace {

using standin::hokm_wire::Address;
using standin::hokm_wire::Command;
using standin::hokm_wire::PhraseOf;

constexpr int CasualRoom = 1;
// On the phone the chat buttons fill the gap between the board and the hand; no shape leaves more than this, in canvas
// units.
constexpr double WidestBand = 170;

class TableLayout : public Journey {
 protected:
  // The player is the last to play in the first trick, so that the other three cards lie on the felt. It is the
  // table journeys' player, on the same phone, so that every picture of this table shows one person in our seat.
  void SetUp() override {
    PlayOnOwnPhone("00000000-0000-4000-8000-0000000000b0");
    auto& rooms = Server().Rooms();
    rooms.Script().FirstSeat = 3;
    rooms.Script().Trump = standin::Card::Diamonds;
    rooms.Script().Autoplay = true;
    StartAtHome(*this);
    SitDownAt(*this, CasualRoom);
    ASSERT_TRUE(AdvanceUntil([&] { return rooms.HasRoom() && rooms.Hokm().Trick.size() == 3; }, 60s));
    rooms.Hold();
    WaitForTurn(*this);
    Advance(1500ms);
  }

  /// Canvas units per window pixel.
  double Units() {
    QQuickItem* table = Find(u"HokmTable"_s);
    return table->width() / table->window()->width();
  }
  QRectF RectOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

  void EverybodySays(int type, const char* message) {
    for (int seat = 0; seat < 4; ++seat) {
      Server().Rooms().Send(Command("ChatCmd", {{"HokmMessageType", type}, {"Message", message}}, Address(seat)));
    }
  }

  /// Every seat says something at once, and the room offers the player its phrases.
  void EverybodyTalks() {
    EverybodySays(1, "دمت گرم، این دست مال ماست");
    boost::json::array phrases;
    for (const char* key : {"Phrase/Proud1", "Phrase/Taunt1", "Phrase/Encouragement2", "Phrase/Surprise1"}) {
      phrases.push_back(PhraseOf(2, key));
    }
    Server().Rooms().Send(Command("SenarioOptionsCmd", {{"SenarioType", 0}, {"MessageOptions", std::move(phrases)}}));
    // Each phrase 100 ms after the one before, then the last one's flight.
    Advance(700ms);
  }

  /// The cards on the felt, each by itself: together they span the gaps between them too.
  std::vector<QRectF> PlayedCards() {
    std::vector<QRectF> cards;
    std::vector<QQuickItem*> open{Find(u"Board"_s)};
    while (!open.empty()) {
      QQuickItem* item = open.back();
      open.pop_back();
      if (!item->isVisible()) continue;
      if (qobject_cast<hokm::CardController*>(item)) cards.push_back(DrawnRect(item));
      for (QQuickItem* child : item->childItems()) open.push_back(child);
    }
    return cards;
  }

  /// The side seats' bubbles stand above their portraits, clear of every card on the felt, their tails pointing down
  /// at the portrait's middle.
  void ExpectTheSidesClearOfTheTrick(const QString& shown) {
    for (const auto& [size, ending] : Shapes) {
      SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
      Resize(size);
      const std::vector<QRectF> cards = PlayedCards();
      ASSERT_EQ(cards.size(), 3U);
      for (const auto& [talk, seat] :
           {std::pair{u"LeftTalk"_s, u"LeftSeat"_s}, std::pair{u"RightTalk"_s, u"RightSeat"_s}}) {
        QQuickItem* said = WaitFor(talk + u"/"_s + shown);
        if (shown == u"ShownEmoji"_s) said = said->parentItem();
        const QRectF bubble = DrawnRect(said);
        const QRectF portrait = RectOf(Find(seat));
        EXPECT_LT(bubble.bottom(), portrait.top()) << talk.toStdString() << " is not above its portrait";
        for (const QRectF& card : cards) {
          EXPECT_FALSE(bubble.intersects(card)) << talk.toStdString() << " covers a played card";
        }
        for (const QString& counter : {u"OurTricks"_s, u"TheirTricks"_s, u"MateSeat/NamePlate"_s}) {
          EXPECT_FALSE(bubble.intersects(RectOf(Find(counter))))
              << talk.toStdString() << " covers " << counter.toStdString();
        }
        if (shown == u"ChatBubble"_s) {
          const auto* text = qobject_cast<const ui::CustomText*>(Find(talk + u"/ChatText"_s));
          ASSERT_NE(text, nullptr);
          EXPECT_FALSE(text->IsCut()) << talk.toStdString() << " cuts " << text->Text().toStdString();
        }
        const QRectF tail = DrawnRect(Find(talk + u"/Tail"_s));
        EXPECT_GE(tail.top(), bubble.bottom() - tail.height()) << talk.toStdString();
        EXPECT_LT(tail.bottom(), portrait.top()) << talk.toStdString();
        EXPECT_NEAR(tail.center().x(), portrait.center().x(), portrait.width() * 0.15)
            << talk.toStdString() << "'s tail points beside the portrait";
      }
    }
  }
};

TEST_F(TableLayout, TheBoardMeetsTheHandOnEveryShape) {
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    const QRectF board = RectOf(Find(u"Felt/Carpet"_s));
    const QRectF hand = DrawnRect(Find(u"Hand"_s));
    const double band = (hand.top() - board.bottom()) * Units();
    EXPECT_LT(band, WidestBand);
    // The hand may tuck under the board's edge, never over the player's own seat.
    EXPECT_GT(hand.top(), RectOf(Find(u"LocalSeat"_s)).bottom());
    // The chat buttons reach at most 40 units onto the board's edge.
    EXPECT_GT(RectOf(Find(u"OpenChat"_s)).top(), board.bottom() - 40 / Units());
  }
}

TEST_F(TableLayout, NoBubbleCoversASeatsNameOrATrickCounter) {
  EverybodyTalks();
  std::vector<QQuickItem*> bubbles = FindAll(u"ChatBubble"_s);
  ASSERT_EQ(bubbles.size(), 4U);
  const std::vector<QQuickItem*> phrases = FindAll(u"Phrase"_s);
  ASSERT_EQ(phrases.size(), 4U);
  bubbles.insert(bubbles.end(), phrases.begin(), phrases.end());

  std::vector<QQuickItem*> kept = FindAll(u"NamePlate"_s);
  ASSERT_EQ(kept.size(), 4U);
  for (const QString& name :
       {u"OurTricks"_s, u"TheirTricks"_s, u"LocalSeat"_s, u"MateSeat"_s, u"LeftSeat"_s, u"RightSeat"_s}) {
    kept.push_back(Find(name));
  }
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    const QRectF window{QPointF{}, QSizeF{size}};
    for (QQuickItem* bubble : bubbles) {
      const QRectF said = RectOf(bubble);
      EXPECT_TRUE(window.contains(said)) << bubble->objectName().toStdString() << " leaves the window";
      for (QQuickItem* item : kept) {
        EXPECT_FALSE(said.intersects(RectOf(item)))
            << bubble->objectName().toStdString() << " of " << bubble->parentItem()->objectName().toStdString()
            << " covers " << item->objectName().toStdString() << " of "
            << item->parentItem()->objectName().toStdString();
      }
    }
  }
  ExpectTheSidesClearOfTheTrick(u"ChatBubble"_s);
  // A bubble lasts a little over two seconds.
  Advance(3s);
  EverybodySays(0, "12");
  Advance(400ms);
  ExpectTheSidesClearOfTheTrick(u"ShownEmoji"_s);
  // A text a little longer than the chat field takes shows whole, on more lines, which rise away from the trick.
  Advance(3s);
  EverybodySays(1,
                "این دست را با هم می‌بریم، "
                "فقط حواستان به حکم باشد "
                "و ورق‌های بالا را نگه دارید "
                "تا آخر");
  Advance(400ms);
  ExpectTheSidesClearOfTheTrick(u"ChatBubble"_s);
  // Four long texts at once keep apart, each whole.
  for (const auto& [size, ending] : Shapes) {
    SCOPED_TRACE(QString::fromUtf16(ending.data(), ending.size()).toStdString());
    Resize(size);
    const std::vector<QQuickItem*> said = FindAll(u"ChatBubble"_s);
    ASSERT_EQ(said.size(), 4U);
    // Ours takes the width of the felt below the trick, and so rises no higher than the trick's cards, clear of the
    // side seats.
    const QRectF ours = DrawnRect(Find(u"LocalTalk/ChatBubble"_s));
    for (const QRectF& card : PlayedCards())
      EXPECT_FALSE(ours.intersects(card)) << "our own bubble covers a played card";
    for (const QString& seat : {u"LeftSeat"_s, u"RightSeat"_s})
      EXPECT_FALSE(ours.intersects(RectOf(Find(seat)))) << "our own bubble covers " << seat.toStdString();
    for (std::size_t one = 0; one < said.size(); ++one) {
      for (std::size_t other = one + 1; other < said.size(); ++other) {
        EXPECT_FALSE(DrawnRect(said[one]).intersects(DrawnRect(said[other])))
            << said[one]->parentItem()->objectName().toStdString() << " and "
            << said[other]->parentItem()->objectName().toStdString();
      }
    }
  }
  ScreenshotEveryShape(u"table_chat_long"_s);
}

}  // namespace
}  // namespace zelmora::test
