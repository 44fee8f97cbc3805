/*
 * Exercises the static localization calls that the game uses, over a temporary installation whose
 * preferences hold the chosen language. A language change travels from SetLanguage to the stored
 * preference, to the translations and to QML bindings on Language.rtl. Keys are cleaned before
 * lookup, and those without a text are shown as they are and remembered.
 */
#include "localization/game_localization.h"

#include <QQmlComponent>

#include "localization/localization_keys.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::localization {
namespace {

class GameLocalizationTest : public test::LoopTest {
 protected:
  QString Stored() const { return Installation.Preferences.GetString(GameLocalization::PrefKey); }

  // Declared before Localization, so it is built first and destroyed last.
  test::TestInstallation Installation;
  GameLocalization Localization;
};

TEST_F(GameLocalizationTest, KnowsTheUsualNamesOfPersian) {
  // Case and surrounding spaces don't matter, and a region suffix is accepted. The digit 1 also
  // means Persian, while unknown names and other digits fall to English.
  for (const char* name : {"Fa", " PERSIAN ", "fa-IR", "farsi", "1"}) {
    EXPECT_EQ(GameLocalization::NormalizeLanguageForStorage(name), "Fa") << name;
  }
  for (const char* name : {"", "english", "de", "0", "7"}) {
    EXPECT_EQ(GameLocalization::NormalizeLanguageForStorage(name), "En") << name;
  }
}

TEST_F(GameLocalizationTest, SwitchingToEnglishIsStoredAndTurnsTheLayout) {
  Installation.Preferences.SetString(GameLocalization::PrefKey, u"persian"_s);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQml\nimport Kesharo.Localization\nQtObject { property bool rtl: Language.rtl }", {});
  const std::unique_ptr<QObject> screen(component.create());
  ASSERT_TRUE(screen) << qPrintable(component.errorString());
  EXPECT_TRUE(screen->property("rtl").toBool());
  EXPECT_EQ(GameLocalization::Translate(LocalizationKeys::Yes), "بله");

  // Persian is already the language, so the stored spelling "persian" is not rewritten as "Fa". A
  // default doesn't replace a stored choice either.
  GameLocalization::SetLanguage(LanguageCode::Fa);
  GameLocalization::SetDefaultLanguage(LanguageCode::En);
  EXPECT_EQ(Stored(), "persian");

  GameLocalization::SetLanguage(LanguageCode::En);
  EXPECT_EQ(Stored(), "En");
  EXPECT_FALSE(screen->property("rtl").toBool());
  EXPECT_EQ(GameLocalization::ServerLanguageCode(), "english");
  EXPECT_EQ(LocalizationKey(LocalizationKeys::WinCondition).Translate(2, 3), "Win 2 of 3 hands");
}

TEST_F(GameLocalizationTest, CleansKeysAndRemembersThoseWithoutAText) {
  EXPECT_EQ(GameLocalization::Translate(u"Y\\es\n "_s), "Yes");
  EXPECT_EQ(GameLocalization::Translate({}), "");
  // Each garbled character sequence becomes a space and the ends are trimmed, but the three spaces
  // in the middle only shrink to two. The missing key is remembered in this cleaned form.
  EXPECT_EQ(GameLocalization::Translate(u"itÃ¢â‚¬â„¢s   lateÃ¢â‚¬Â¦"_s), "it s  late");
  EXPECT_EQ(GameLocalization::MissingKeys(), QSet{u"it s  late"_s});
}

TEST_F(GameLocalizationTest, TooFewArgumentsShowTheKeyAsGiven) {
  const test::ExpectedWarnings log(u"[loc] Translation error for key 'WinCondition ': "_s);
  // The text needs two values and gets one, so the key comes back with its trailing space, which
  // cleaning would have removed.
  EXPECT_EQ(GameLocalization::Translate(u"WinCondition "_s, 2), "WinCondition ");
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(GameLocalizationTest, WithoutSettingsEveryTextIsItsKey) {
  const GameLocalization bare(std::nullopt);
  EXPECT_EQ(GameLocalization::Translate(u"Ok {0}"_s, 1), "Ok 1");
  EXPECT_TRUE(GameLocalization::ResolveFont().isEmpty());
  EXPECT_FALSE(GameLocalization::InitializeAsync(u"user"_s, true).Result());
}

}  // namespace
}  // namespace zelmora::localization
