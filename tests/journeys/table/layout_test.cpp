// The Hokm table lays itself out from the window's shape: the board meets the hand, and nothing that talks covers what
// a seat shows of itself.

#include <utility>
#include <vector>

#include <QQuickWindow>

#include "standin/hokm/hokm_wire.h"
#include "standin/room/rooms.h"
#include "support/journey/hokm_steps.h"
#include "support/journey/menu_steps.h"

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
  void SetUp() override {
    StartAtHome(*this);
    SitDownAt(*this, CasualRoom);
    WaitForTurn(*this);
  }

  /// Canvas units per window pixel.
  double Units() {
    QQuickItem* table = Find(u"HokmTable"_s);
    return table->width() / table->window()->width();
  }
  QRectF RectOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

  /// Every seat says something at once, and the room offers the player its phrases.
  void EverybodyTalks() {
    for (int seat = 0; seat < 4; ++seat) {
      Server().Rooms().Send(
          Command("ChatCmd", {{"HokmMessageType", 1}, {"Message", "دمت گرم، این دست مال ماست"}}, Address(seat)));
    }
    boost::json::array phrases;
    for (const char* key : {"Phrase/Proud1", "Phrase/Taunt1", "Phrase/Encouragement2", "Phrase/Surprise1"}) {
      phrases.push_back(PhraseOf(2, key));
    }
    Server().Rooms().Send(Command("SenarioOptionsCmd", {{"SenarioType", 0}, {"MessageOptions", std::move(phrases)}}));
    // Each phrase 100 ms after the one before, then the last one's flight.
    Advance(700ms);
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
}

}  // namespace
}  // namespace zelmora::test
