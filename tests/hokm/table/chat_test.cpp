/*
 * Dispatches chat and phrase-offer signals and checks what one seat then shows. The fixture makes
 * the message section of seat {0, 1} and the phrase offer before a test sends anything. The tests
 * then step the time with Advance to pin how long a bubble, an emoji or an offer stays, and
 * measure the phrase panels against the portrait between them.
 */
#include "core/prefs/prefs.h"
#include "hokm/table/chat/chat_senario_option_handler.h"
#include "hokm/table/chat/message_section.h"
#include "platform/tween/transform.h"
#include "ui/ui_test.h"

namespace zelmora::hokm {
namespace {

class SeatChat : public ui::UiTest {
 protected:
  SeatChat() {
    ui::GameLocalization::SetLanguage(ui::LanguageCode::Fa);
    Services.Make<session::AnalyticsManager>();
    const QVariantMap middle{{u"x"_s, 540}, {u"y"_s, 1200}};
    Make<MessageSection>(u"SeatMessages"_s, middle)->SetPlayerAdress({0, 1});
    // As large as the local seat's portrait, with the same middle.
    Make(u"PhraseOffer"_s, {{u"x"_s, 465}, {u"y"_s, 1125}, {u"width"_s, 150}, {u"height"_s, 150}});
  }

  static void Hear(HokmMessageType type, const QString& text, PlayerAddress sender = {0, 1}) {
    core::SignalManager::Get<OnChatReceivedSignal>().Dispatch(sender, type, text);
  }
  void Offer(int phrases) {
    SenarioOptionsCmd offer;
    offer.MessageOptions.resize(phrases, {.MessageKey = u"Phrase/Sad1"_s});
    core::SignalManager::Get<OnChatSenarioOptionsReceivedSignal>().Dispatch(offer);
    // These 800 ms are part of the offer's lifetime, so the timings in the tests have to count
    // them.
    Advance(800ms);
  }
};

TEST_F(SeatChat, ANewMessageCutsTheLastShortAndStaysItsFullTime) {
  // The section belongs to seat {0, 1}, so a message from {1, 1} must not raise its bubble.
  Hear(HokmMessageType::Text, u"سلام"_s, {1, 1});
  EXPECT_FALSE(IsShown(u"ChatBubble"_s));
  Hear(HokmMessageType::Text, u"سلام"_s);
  Advance(1s);
  EXPECT_EQ(TextOf(u"ChatBubble"_s), u"سلام"_s);

  Hear(HokmMessageType::emoji, u"99"_s);
  EXPECT_FALSE(IsShown(u"ChatBubble"_s));
  // This ends 2.2 s after the emoji but 3.2 s after the text. A hide still pending from the text
  // could fall in between and take the emoji with it.
  Advance(2200ms);
  ASSERT_TRUE(IsShown(u"ShownEmoji"_s));
  EXPECT_EQ(Find<EmojiView>()->Emoji().EmojiType, EmojiType::Angry);
  Advance(200ms);
  EXPECT_FALSE(IsShown(u"ShownEmoji"_s));
}

TEST_F(SeatChat, PhrasesThatWereNeverShownKeepTheirPlacesWhenAnOfferIsDismissed) {
  Offer(1);
  TapAt({20, 20});
  Advance(300ms);
  EXPECT_FALSE(IsShown(u"Phrase"_s));

  Offer(9);
  const auto phrases = FindAll(u"Phrase"_s);
  // Nine options fill only four phrases. The first offer used one of them, and dismissing it must
  // not displace the three that were never shown.
  ASSERT_EQ(phrases.size(), 4U);
  for (QQuickItem* phrase : phrases) EXPECT_EQ(Transform(phrase).Offset(), QPointF());
}

TEST_F(SeatChat, ARepeatedOfferStaysItsOwnFiveSeconds) {
  Offer(2);
  Advance(3s);
  Offer(1);
  // The second offer is now 0.8 + 4 = 4.8 s old and the first 8.6 s, so a timer kept from the
  // first would have ended it already. Another 500 ms bring it to 5.3 s, past its five seconds.
  Advance(4s);
  EXPECT_EQ(FindAll(u"Phrase"_s).size(), 1U);
  Advance(500ms);
  EXPECT_FALSE(IsShown(u"Phrase"_s));
}

TEST_F(SeatChat, EachSidesPhrasesStandOnAPanelThatLeavesThePortraitFree) {
  Offer(1);
  ASSERT_EQ(FindAll(u"PhrasePanel"_s).size(), 1U);
  // A side with one phrase has a panel of one row.
  const QRectF alone = DrawnRect(Find(u"Phrase"_s));
  EXPECT_TRUE(DrawnRect(Find(u"PhrasePanel"_s)).contains(alone));
  // Less than one and a half phrase heights leaves no room for a second row.
  EXPECT_LT(DrawnRect(Find(u"PhrasePanel"_s)).height(), 1.5 * alone.height());

  Offer(4);
  const auto panels = FindAll(u"PhrasePanel"_s);
  ASSERT_EQ(panels.size(), 2U);
  const QQuickItem* portrait = Find<ChatSenarioOptionHandler>();
  const QRectF seat = portrait->mapRectToScene(portrait->boundingRect());
  for (QQuickItem* phrase : FindAll(u"Phrase"_s)) {
    EXPECT_EQ(
        std::ranges::count_if(panels, [&](QQuickItem* panel) { return DrawnRect(panel).contains(DrawnRect(phrase)); }),
        1);
  }
  // Between the two lies the portrait with its timer ring, whose dark disc reaches 0.215 of the seat and 4 units past
  // it; the panels keep their shadow's breadth, 20 units, clear of that. The seat is 150 units wide.
  const qreal unit = seat.width() / 150;
  // In seat units this is 32.25 + 24 = 56.25 on each side, so the area to keep free is 262.5 units
  // wide.
  const qreal reach = seat.width() * 0.215 + (4 + 20) * unit;
  const QRectF ring = seat.adjusted(-reach, -reach, reach, reach);
  for (QQuickItem* panel : panels) EXPECT_FALSE(DrawnRect(panel).intersects(ring));

  TapAt({20, 20});
  Advance(500ms);
  EXPECT_THAT(FindAll(u"PhrasePanel"_s), testing::IsEmpty());
}

}  // namespace
}  // namespace zelmora::hokm
