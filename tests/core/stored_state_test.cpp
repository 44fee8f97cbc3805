/*
 * Checks what is kept between runs: preferences, the settings file and the client version number.
 * Preferences are set through their typed wrappers and read back from the raw store, or the other
 * way round, so that both the key names and the stored text are pinned. Settings go through a real
 * file in the test installation.
 */
#include "core/config/version_checker.h"
#include "core/prefs/prefs.h"
#include "core/region/region_detection.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::core {
namespace {

class StoredStateTest : public test::LoopTest {
 protected:
  Settings Load(const QByteArray& json) {
    EXPECT_TRUE(install.Folder.Write(u"settings.json"_s, json));
    return Settings::Load(install.Folder.PathOf(u"settings.json"_s));
  }

  test::TestInstallation install;
  // Refers into the installation, which must therefore be declared before it.
  PreferenceStore& store = install.Preferences;
};

TEST_F(StoredStateTest, PreferencesKeepTheirKeysAndEncodings) {
  Prefs::IsSoundMute.Set(true);
  Prefs::LiveOpsPreviousScore(3, LiveOpsScoreType::Car).Set(120);
  Prefs::SeenNewsIDs.Add(3);
  Prefs::SeenNewsIDs.Add(17);
  // A repeated id is not stored twice, so the list stays [3,17].
  Prefs::SeenNewsIDs.Add(3);
  Prefs::LinkEmailResendTime.Set(Time.UtcNow() + 30s);
  // A null pointer is stored as the text "null", whereas setting nullopt further down removes the
  // key.
  Prefs::XpLevelsConfig.Set(nullptr);
  Prefs::OnlineRecoverRoomData.Set(RecoverRoomData{.RoomId = 2, .InitCmd = JsonValue::Parse(R"({"Type":0})")});

  // These keys and encodings are what existing installations hold; changing one would lose the
  // saved value.
  EXPECT_EQ(store.GetInt(u"SoundIsMute"_s), 1);
  EXPECT_EQ(store.GetInt(u"LiveOpsPreviousScore_3_Car"_s), 120);
  EXPECT_EQ(store.GetString(u"SeenNewsIDs"_s), u"[3,17]"_s);
  EXPECT_EQ(store.GetString(u"LinkEmailResendTime"_s), u"2025-05-15T09:00:30Z"_s);
  EXPECT_EQ(store.GetString(u"XpLevelsConfig"_s), u"null"_s);
  EXPECT_EQ(Prefs::OnlineRecoverRoomData.Get().value().InitCmd["Type"].AsInteger(), 0);
  Prefs::OnlineRecoverRoomData.Set(std::nullopt);
  EXPECT_FALSE(store.HasKey(u"RecoverRoomData"_s));
}

TEST_F(StoredStateTest, WhatCannotBeReadIsAbsent) {
  // An empty text, a JSON null, a cut-off object, a list with the wrong element type and a bare
  // number.
  for (const QString& garbage : {u""_s, u"null"_s, u"{\"a"_s, u"[\"x\"]"_s, u"7"_s}) {
    for (const Pref& pref : std::vector<Pref>{Prefs::SeenInboxIDs, Prefs::LinkMobileResendTime, Prefs::RegionData,
                                              Prefs::OnlineRecoverRoomData, Prefs::TrophyLevelsConfig}) {
      store.SetString(pref.Key(), garbage);
    }
    EXPECT_TRUE(Prefs::SeenInboxIDs.Get().empty());
    // An unreadable time falls back to the present moment, so nobody is left waiting for it.
    EXPECT_EQ(Prefs::LinkMobileResendTime.Get(), DateTime(Time.UtcNow()));
    EXPECT_EQ(ToJson(GrendaxGateManager().Region()), "\"\"");
    EXPECT_FALSE(Prefs::OnlineRecoverRoomData.Get());
    EXPECT_FALSE(Prefs::TrophyLevelsConfig.Get());
  }
}

TEST_F(StoredStateTest, TheCatalogueOutlastsTheClearingOfAllData) {
  const auto catalog = std::make_shared<records::CatalogPackageVM>();
  Prefs::CatalogPackage.Set(catalog);
  Prefs::DeleteAll();
  // The store is empty, yet the same catalogue object comes back, so it is held in memory and not
  // in the store.
  EXPECT_TRUE(store.Keys().isEmpty());
  EXPECT_EQ(Prefs::CatalogPackage.Get(), catalog);
}

TEST_F(StoredStateTest, ASettingsFileChangesOnlyWhatItNamesAndRoomsIgnoreTheOverride) {
  const Settings settings = Load(
      R"({"originalBaseUrl": "https://a.example", "_customBaseUrl": "https://b.example/", "marketType": "Bazaar"})");
  // The custom address replaces the original as the base, but the room address is still built from
  // the original, with the missing slash put in. The game centre, which the file does not name,
  // keeps its default.
  EXPECT_EQ(settings.BaseUrl(), u"https://b.example/"_s);
  EXPECT_EQ(settings.GetRoomUrl(), u"https://a.example/core/ws/room/"_s);
  EXPECT_EQ(settings.GameCenterUrl(), u"http://127.0.0.1:5001/"_s);
  EXPECT_EQ(MultiBuildConfig::From(settings).GetPlatform(), u"android-Bazaar"_s);
}

TEST_F(StoredStateTest, ABadSettingsFileIsRefused) {
  // Besides broken JSON and wrong types, an unknown market name, a file address and a bare word
  // inside an environment are refused.
  for (const char* json :
       {"", "[]", "null", R"({"marketType": 9})", R"({"marketType": "Corner"})", R"({"originalBaseUrl": null})",
        R"({"_customGameCenterUrl": "file:///x"})", R"({"environments": {"dev": {"originalBaseUrl": "dev"}}})"}) {
    EXPECT_THROW(Load(json), SettingsError) << json;
  }
}

TEST(VersionChecker, DropsTheDots) {
  // What is left without the dots is read as one number, so 1.2.3 and 1.23 both give 123. A letter
  // or an empty text gives 0.
  for (const auto& [text, number] : {std::pair{u"1.2.3"_s, 123}, {u"1.23"_s, 123}, {u"1.2b"_s, 0}, {u""_s, 0}}) {
    EXPECT_EQ(VersionChecker(text).CurrentClientVersion(), number);
  }
}

}  // namespace
}  // namespace zelmora::core
