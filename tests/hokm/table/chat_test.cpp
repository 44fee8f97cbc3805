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
    Make(u"PhraseOffer"_s, middle);
  }

  static void Hear(HokmMessageType type, const QString& text, PlayerAddress sender = {0, 1}) {
    core::SignalManager::Get<OnChatReceivedSignal>().Dispatch(sender, type, text);
  }
  void Offer(int phrases) {
    SenarioOptionsCmd offer;
    offer.MessageOptions.resize(phrases, {.MessageKey = u"Phrase/Sad1"_s});
    core::SignalManager::Get<OnChatSenarioOptionsReceivedSignal>().Dispatch(offer);
    Advance(800ms);
  }
};

TEST_F(SeatChat, ANewMessageCutsTheLastShortAndStaysItsFullTime) {
  Hear(HokmMessageType::Text, u"سلام"_s, {1, 1});
  EXPECT_FALSE(IsShown(u"ChatBubble"_s));
  Hear(HokmMessageType::Text, u"سلام"_s);
  Advance(1s);
  EXPECT_EQ(TextOf(u"ChatBubble"_s), u"سلام"_s);

  Hear(HokmMessageType::emoji, u"99"_s);
  EXPECT_FALSE(IsShown(u"ChatBubble"_s));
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
  ASSERT_EQ(phrases.size(), 4U);
  for (QQuickItem* phrase : phrases) EXPECT_EQ(Transform(phrase).Offset(), QPointF());
}

TEST_F(SeatChat, ARepeatedOfferStaysItsOwnFiveSeconds) {
  Offer(2);
  Advance(3s);
  Offer(1);
  Advance(4s);
  EXPECT_EQ(FindAll(u"Phrase"_s).size(), 1U);
  Advance(500ms);
  EXPECT_FALSE(IsShown(u"Phrase"_s));
}

}  // namespace
}  // namespace zelmora::hokm
