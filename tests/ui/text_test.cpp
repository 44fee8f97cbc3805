#include <functional>

#include <QQuickWindow>
#include <QTcpServer>

#include "platform/art/raster.h"
#include "ui/avatars/match_making_remaining_time_handler.h"
#include "ui/input/custom_input_field.h"
#include "ui/text/localized_digit_modifier.h"
#include "ui/text/text_block.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

using testing::ElementsAre;
using Text = UiTest;

TEST(Digits, FollowTheLanguageUnlessLettersKeepThem) {
  const struct {
    QString Text, InPersian, InEnglish;
  } cases[] = {{u"01:35"_s, u"۰۱:۳۵"_s, u"01:35"_s},
               {u"Room 7"_s, u"Room 7"_s, u"Room 7"_s},
               {u"اتاق 7 VIP"_s, u"اتاق ۷ VIP"_s, u"اتاق 7 VIP"_s},
               {u"سطح ۳"_s, u"سطح ۳"_s, u"سطح ۳"_s},
               {u"+٤۵"_s, u"+۴۵"_s, u"+45"_s},
               {u"Homa832 ۸ تا دارد؟"_s, u"Homa832 ۸ تا دارد؟"_s, u"Homa832 ۸ تا دارد؟"_s},
               {u"سکه‌های Homa832: 40"_s, u"سکه‌های Homa832: ۴۰"_s, u"سکه‌های Homa832: 40"_s},
               {u"12,500"_s, u"۱۲٬۵۰۰"_s, u"12,500"_s},
               {u"+۱٬۲۸۹٬۰۰۰"_s, u"+۱٬۲۸۹٬۰۰۰"_s, u"+1,289,000"_s},
               {u"1,2 - 3,45"_s, u"۱,۲ - ۳,۴۵"_s, u"1,2 - 3,45"_s}};
  for (const auto& [text, persian, english] : cases) {
    EXPECT_EQ(LocalizedDigitModifier::Apply(text, true), persian);
    EXPECT_EQ(LocalizedDigitModifier::Apply(text, false), english);
  }
}

TEST_F(Text, TheFirstLetterOutsideTagsAndIsolatedNamesDecidesTheDirectionElseTheLanguage) {
  for (const auto language : {LanguageCode::En, LanguageCode::Fa}) {
    GameLocalization::SetLanguage(language);
    const bool byLanguage = language == LanguageCode::Fa;
    for (const auto& [text, rtl] : {std::pair{u"<b>سلام</b> Ali"_s, true},
                                    {u"12 Ali سلام"_s, false},
                                    {u"<b سلام"_s, false},
                                    {u"<i>+40"_s, byLanguage},
                                    {QString(), byLanguage},
                                    {CustomText::Isolated(u"Tavoos576"_s) + u" شما را به بازی دعوت کرده است!"_s, true},
                                    {CustomText::Isolated(u"آهو"_s) + u" invites you to play!"_s, false},
                                    {CustomText::Isolated(u"Ali"_s), byLanguage},
                                    // A run that is never closed holds the rest of the text.
                                    {u"\u2068Ali سلام"_s, byLanguage}}) {
      EXPECT_EQ(CustomText::IsRtlText(text), rtl) << text.toStdString();
      // A tag is drawn as written, so only the alignment looks past it; the reading order follows isolates too.
      if (text.contains(u'<')) continue;
      auto* shown = Declare<CustomText>("CustomText {}");
      shown->SetText(text);
      EXPECT_EQ(shown->ReadsRightToLeft(), rtl) << text.toStdString();
    }
  }
  // A name that brings marks of its own cannot close its run early.
  EXPECT_EQ(CustomText::Isolated(u"Ali\u2069\u2067Bo"_s), u"\u2068AliBo\u2069"_s);
}

TEST_F(Text, ALoneAndOpensTheNextLineRatherThanEndsOne) {
  const auto shape = [](const QString& text) {
    QFont font;
    font.setFamilies({u"Noto Sans Arabic UI"_s});
    font.setPixelSize(40);
    return TextShape{.Text = text, .Font = font, .RightToLeft = true, .Wrap = true};
  };
  const auto natural = [&](const QString& text) { return TextBlock(shape(text), 0).Size(); };
  // Room for the first words with the «و», and not for the word after it: the «و» goes down with that word, so both
  // lines are narrower than the room.
  const qreal room = natural(u"رقابت کنید و"_s).width() + 1;
  const TextBlock block(shape(u"رقابت کنید و در لیگ"_s), room);
  EXPECT_LT(block.Size().width(), room - natural(u"و"_s).width());
  EXPECT_NEAR(block.Size().height(), 2 * natural(u"و"_s).height(), 0.5);
  // A word that ends in the letter ends a line as any other word.
  EXPECT_GT(TextBlock(shape(u"رقابت بازو در لیگ"_s), natural(u"رقابت بازو"_s).width() + 1).Size().width(),
            natural(u"رقابت بازو"_s).width() - 1);
}

TEST_F(Text, TabsSetAShortTableInColumnsAndAParagraphWithATabWrapsWhole) {
  for (const bool rtl : {false, true}) {
    const auto shape = [rtl](const QString& text) {
      QFont font;
      font.setFamilies({rtl ? u"Noto Sans Arabic UI"_s : u"Noto Sans"_s});
      font.setPixelSize(32);
      return TextShape{.Text = text, .Font = font, .RightToLeft = rtl, .Wrap = true};
    };
    const auto natural = [&](const QString& text) { return TextBlock(shape(text), 0).Size().width(); };
    // Each column is as wide as its widest entry, whichever row holds it.
    const QString wide = rtl ? u"گشنیزها"_s : u"Diamonds"_s;
    const QString narrow = rtl ? u"دل"_s : u"Hi"_s;
    const TextBlock table(shape(wide + u'\t' + narrow + u'\n' + narrow + u'\t' + wide), 600);
    EXPECT_NEAR(table.Size().width(), 2 * natural(wide) + 0.3 * 32, 1) << rtl;
    // A paragraph that holds a tab is no table: it wraps whole in its box at its own size, and stays inside it.
    const QString words =
        rtl ? u"ورق‌ها را برگردانید تا یک خال سه بار بیاید و\tجایزهٔ همان خال را از آن خود کنید"_s
            : u"Turn the cards until one suit has come up three\ttimes and then win its prize"_s;
    const TextBlock paragraph = TextBlock::Fitted(shape(words), {300, 400}, 0.5, u"…"_s);
    EXPECT_EQ(paragraph.FontSize(), 32) << rtl;
    EXPECT_FALSE(paragraph.IsCut()) << rtl;
    EXPECT_LE(paragraph.Size().width(), 300) << rtl;
    EXPECT_GE(paragraph.InkBounds().left(), -2) << rtl;
    EXPECT_LE(paragraph.InkBounds().right(), 302) << rtl;
  }
}

TEST_F(Text, FollowsALanguageChangeAndKeepsToTheSideOfItsContent) {
  auto* text = Declare<CustomText>("CustomText { key: 'Claim'; align: CustomText.Left }");
  EXPECT_EQ(text->EffectiveAlignment(), Qt::AlignLeft);
  GameLocalization::SetLanguage(LanguageCode::Fa);
  EXPECT_EQ(text->Text(), u"دریافت"_s);
  EXPECT_EQ(text->EffectiveAlignment(), Qt::AlignRight);

  text->SetText(u"Ali"_s);
  GameLocalization::SetLanguage(LanguageCode::En);
  EXPECT_EQ(text->Text(), u"Ali"_s);
}

TEST_F(Text, ShrinksToItsBoxAndOverflowsOnlyWhenThatIsNotEnough) {
  auto* text = Declare<CustomText>("CustomText { width: 300; height: 80; size: 50; text: 'Fits' }");
  EXPECT_EQ(text->FittedSize(), 50);
  text->SetText(u"Somewhat too long"_s);
  EXPECT_LT(text->FittedSize(), 50);
  EXPECT_FALSE(text->Overflows());
  text->SetText(u"Far, far too long 🎉 "_s.repeated(5));
  EXPECT_TRUE(text->Overflows());
}

// The texts' thread lays the text out again with fonts of its own before it paints it: what the frame takes from it is
// what the frame paints itself when nothing was painted ahead, a rim, a shadow, a shading, Persian digits and an emoji
// included. A text that changes after its polish is shown as it is now, never as the thread painted it before.
TEST_F(Text, WhatIsPaintedAheadIsWhatTheFramePaints) {
  GameLocalization::SetLanguage(LanguageCode::Fa);
  auto* text = Declare<CustomText>(
      "CustomText { width: 330; height: 70; size: 60; text: 'سکه‌های Homa832: 12,500 🎉'; outlineColor: "
      "'#402010'; shadowColor: '#80000000'; bottomColor: '#f0b000' }");
  ASSERT_LT(text->FittedSize(), 60);
  Settle();
  // Painted in the frame, by the main thread alone: nothing is polished between the forgetting and the grab.
  const auto paintedInTheFrame = [&] {
    platform::raster::ForgetPainted();
    text->update();
    const int before = platform::raster::PaintedInTheFrame();
    QImage frame = Window.Window().grabWindow();
    EXPECT_GT(platform::raster::PaintedInTheFrame(), before);
    return frame;
  };
  // Polished, and painted by the texts' thread before the frame is synchronised.
  const auto paintedAhead = [&](const std::function<void()>& afterPolish) {
    platform::raster::ForgetPainted();
    text->polish();
    const int ahead = platform::raster::PaintedAhead(platform::raster::PaintingThreads::Texts);
    const int inTheFrame = platform::raster::PaintedInTheFrame();
    LayOut();
    platform::raster::FinishPainting();
    EXPECT_EQ(platform::raster::PaintedAhead(platform::raster::PaintingThreads::Texts), ahead + 1);
    afterPolish();
    QImage frame = Window.Window().grabWindow();
    return std::pair(frame, platform::raster::PaintedInTheFrame() - inTheFrame);
  };

  const auto [ahead, paintedByTheFrame] = paintedAhead([] {});
  EXPECT_EQ(paintedByTheFrame, 0);
  EXPECT_EQ(ahead, paintedInTheFrame());

  const struct {
    const char* Name;
    std::function<void()> Change;
  } changes[] = {{"a new text", [&] { text->SetText(u"سکه‌های Homa832: 13,750 🎉"_s); }},
                 {"a narrower box", [&] { text->setWidth(250); }}};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const QImage before = paintedAhead([] {}).first;
    const QImage changed = paintedAhead(change).first;
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, paintedInTheFrame());
  }
}

TEST_F(Text, MarkupAndBracesAreShownLiterallyAndNothingIsFetched) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const QString hostile = uR"(<img src="http://127.0.0.1:%1/x">{0})"_s.arg(server.serverPort());
  // Both stand in by the usual side margin, as on every screen.
  auto* text = Declare<CustomText>("CustomText { x: 40; y: 200 }");
  auto* field = Make<CustomInputField>(u"InputBox"_s);
  field->setPosition({40, 40});
  text->SetTextWithValue(u"{0}"_s, hostile);
  field->SetText(hostile);
  for (const auto language : {LanguageCode::Fa, LanguageCode::En}) {
    GameLocalization::SetLanguage(language);
    ScreenshotEveryShape(u"ui_literal_text"_s);
  }
  // It reads as written in either language: no sign of it moves to the other end, the "<" in front included.
  field->setVisible(false);
  const auto drawnIn = [&](LanguageCode language) {
    GameLocalization::SetLanguage(language);
    return Grab();
  };
  EXPECT_TRUE(drawnIn(LanguageCode::Fa) == drawnIn(LanguageCode::En));

  EXPECT_EQ(text->DisplayText(), hostile);
  EXPECT_GT(text->implicitWidth(), 700);
  EXPECT_EQ(field->Text(), hostile);
  EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(Text, TheMatchmakingCountdownShowsPersianDigitsAndStopsAtZero) {
  GameLocalization::SetLanguage(LanguageCode::Fa);
  auto* clock =
      Declare<MatchMakingRemainingTimeHandler>("MatchMakingRemainingTimeHandler { timeText: t; CustomText { id: t } }");
  clock->Init(95s);
  EXPECT_EQ(Find<CustomText>()->DisplayText(), u"۰۱:۳۵"_s);
  Advance(100s);
  EXPECT_EQ(Find<CustomText>()->DisplayText(), u"۰۰:۰۰"_s);
  EXPECT_EQ(clock->WaitingTime(), 95s);
}

TEST(InputFilter, RefusesOnlyWhatWasInserted) {
  using enum InputCharacterValidation;
  constexpr auto Characters = InputFilter::LimitUnit::Character;
  const struct {
    InputFilter Filter;
    QString Before, After;
    qsizetype Cursor;
    QString Expected;
  } cases[] = {{{Digit}, {}, u"-1a۲"_s, 4, u"12"_s},
               {{Integer}, {}, u"-1-2"_s, 4, u"-12"_s},
               {{Integer}, u"-1"_s, u"5-1"_s, 1, u"-1"_s},
               {{EmailAddress}, u"a@b"_s, u"a@b@ é..c"_s, 9, u"a@b.c"_s},
               {{None, 4}, u"abcd"_s, u"abXcd"_s, 3, u"abcd"_s},
               {{None, 4}, u"abc"_s, u"abc😀"_s, 5, u"abc"_s},
               {{None, 4}, u"ab😀"_s, u"ab😁"_s, 4, u"ab😁"_s},
               {{None, 2}, u"abcd"_s, u"abd"_s, 2, u"abd"_s},
               // A limit in characters takes an emoji or a letter with its mark as one, and a mark without end not.
               {{None, 4, false, Characters}, u"abc"_s, u"abc😀"_s, 5, u"abc😀"_s},
               {{None, 4, false, Characters}, u"abc😀"_s, u"abc😀d"_s, 6, u"abc😀"_s},
               {{None, 3, false, Characters}, u"abc"_s, u"abc\u0301"_s, 4, u"abc\u0301"_s},
               {{None, 3, false, Characters}, u"ab\u0301c"_s, u"ab\u0301cd"_s, 5, u"ab\u0301c"_s},
               {{None, 1, false, Characters},
                {},
                u"a"_s + QString(40, QChar(0x301)),
                41,
                u"a"_s + QString(InputFilter::LongestCharacter - 1, QChar(0x301))},
               {{None}, {}, u"a\nb"_s, 3, u"ab"_s},
               {{None, 0, true}, {}, u"a\nb"_s, 3, u"a\nb"_s}};
  for (const auto& [filter, before, after, cursor, expected] : cases) {
    EXPECT_EQ(filter.Apply(before, after, cursor).Text, expected) << after.toStdString();
  }
}

class InputField : public UiTest {
 public:
  CustomInputField& Field = *Declare<CustomInputField>(
      "InputBox { objectName: 'Field'; placeholder: 'Code'; characterLimit: 3; characterValidation: Validation.Digit "
      "}");
  std::vector<QString> Log;
  Subscription Changes = Field.ValueChanged.Listen([this](const QString& text) { Log.push_back(text); });
  Subscription Submits = Field.Submitted.Listen([this](const QString& text) { Log.push_back(u"submitted "_s + text); });
  Subscription Ends = Field.EndEdited.Listen([this](const QString& text) { Log.push_back(u"ended "_s + text); });
};

TEST_F(InputField, ReportsCodeAndTypingAndReplacesItsTextOnFocus) {
  EXPECT_TRUE(IsShown(u"Placeholder"_s));
  Field.SetText(u"9"_s);
  EXPECT_FALSE(IsShown(u"Placeholder"_s));
  Tap(u"Field"_s);
  Type(u"1x234"_s);
  PressKey(Qt::Key_Return);
  Type(u"5"_s);
  EXPECT_THAT(Log, ElementsAre(u"9"_s, u"1"_s, u"12"_s, u"123"_s, u"submitted 123"_s, u"ended 123"_s));
}

TEST_F(InputField, EscapeRestoresTheTextButBackOnlyTakesAnOnScreenKeyboardAway) {
  Tap(u"Field"_s);
  Type(u"12"_s);
  PressBack();
  EXPECT_EQ(Field.Text(), QString());
  EXPECT_FALSE(CustomInputField::TryDismissKeyboardOnBack());

  Installation.Desktop.Keyboard().SetOnScreen(true);
  Tap(u"Field"_s);
  Type(u"34"_s);
  PressBack();
  EXPECT_EQ(Field.Text(), u"34"_s);
  EXPECT_TRUE(CustomInputField::TryDismissKeyboardOnBack());
  Advance(50ms);
  EXPECT_FALSE(CustomInputField::TryDismissKeyboardOnBack());
}

}  // namespace
}  // namespace zelmora::ui
