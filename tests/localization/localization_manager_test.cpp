/*
 * Drives the localization manager from its baked packs through the cache file to server updates,
 * with each HTTP request caught and answered by the test. An update is parsed, validated as a
 * whole, merged into the packs in memory and written to the file, after which listeners learn
 * which languages changed. The fixture watches all three results: the texts, the file and the
 * change reports. Two further tests cover the cache store and the font lookup alone.
 */
#include "localization/localization_manager.h"

#include <QDir>
#include <QTemporaryDir>

#include "localization/localization_error.h"
#include "support/loop_test.h"
#include "support/test_device.h"

namespace zelmora::localization {
namespace {

using test::ExpectedWarnings;
using testing::ElementsAre;

LocalizationSettings ProductionSettings() {
  return {.ProductionBaseUrl = u" http://texts.test// "_s,
          .AppName = u"My App/1"_s,
          .IsProduction = true,
          .ProductionApiKey = u" key "_s,
          .Languages = {u"Fa"_s, u" "_s, u"En"_s, u"Fa"_s},
          .EditorCache = {{u"Fa"_s, 3, {{u"A"_s, u"a"_s}, {u"B"_s, u"b {0}"_s}}}}};
}

/// Starts with the baked pack "Fa" at version 3, and a server that the test answers for.
class LocalizationManagerTest : public test::LoopTest {
 protected:
  LocalizationManagerTest() {
    Manager.SetCurrentLanguage(u"Fa"_s);
    // Each request adds a pending answer to Answers and stays open until the test sets its result,
    // so the order of replies is in the test's hands.
    Manager.Client.HttpSendOverride = [this](const HttpRequest& request) {
      Sent = request;
      return Answers.emplace_back().GetTask();
    };
  }

  // Works only where Initialize sends its request before it returns, since back() must be the
  // answer to this very call. Tests in which nothing is sent have to call Initialize themselves.
  bool Refresh(const QByteArray& body, int status = 200) {
    const Task<bool> refresh = Manager.Initialize({});
    Answers.back().SetResult({status, u"Not Found"_s, body});
    return refresh.Result();
  }

  QHash<QString, QString> Persian() { return Manager.GetCachedData().at(u"Fa"_s).Localizations; }
  // A fresh store on the manager's current path reads what is really on disk, not the manager's
  // memory. The path differs between production and development.
  BinaryLocalizationCacheStore File() const { return BinaryLocalizationCacheStore(Manager.GetCacheFilePath()); }

  test::TestDevice Device;
  // Comes after Device, so the test device is in place before the manager is built and outlives
  // it.
  LocalizationManager Manager{ProductionSettings()};
  HttpRequest Sent;
  std::vector<TaskSource<HttpResponse>> Answers;
  // One entry for each report, with its language codes joined by commas.
  std::vector<QString> Changes;
  Subscription OnChange =
      Manager.LocalizationDataChanged.Listen([this](const QStringList& codes) { Changes.push_back(codes.join(u',')); });
};

TEST_F(LocalizationManagerTest, LooksUpExactlyAndFormatsOnlyWithArguments) {
  EXPECT_EQ(Manager.Get(u"B"_s), "b {0}");
  EXPECT_EQ(Manager.Get(u"B"_s, FormatArgs{7}), "b 7");
  // A key without a text serves as its own template, so it is formatted too.
  EXPECT_EQ(Manager.Get(u"no {0}"_s, FormatArgs{7}), "no 7");
  // The language code is matched by case: "fa" finds no pack and the key comes back.
  EXPECT_EQ(Manager.GetByLanguage(u"fa"_s, u"A"_s), "A");
}

TEST_F(LocalizationManagerTest, TheFileWinsUnlessTheBakedPackIsNewer) {
  // The baked pack has version 3. A stored 2 loses to it, a stored 3 wins the tie, and a stored 4
  // is newer.
  for (const auto& [version, text] : {std::pair{2, "a"}, {3, "stored"}, {4, "stored"}}) {
    File().Save({{u"Fa"_s, {u"Fa"_s, version, {{u"A"_s, u"stored"_s}}}}});
    LocalizationManager restarted(ProductionSettings());
    restarted.Setup();
    EXPECT_EQ(restarted.GetByLanguage(u"Fa"_s, u"A"_s), text);
    // Setup also brings the file up to date, so after the stored version 2 it holds the baked
    // pack.
    EXPECT_EQ(File().Load(), restarted.GetCachedData());
  }
}

TEST_F(LocalizationManagerTest, EachEnvironmentHasItsOwnPacksAndClearingLeavesKeys) {
  Manager.Setup();
  Manager.Setup(false);
  // The baked pack belongs to production, so development starts without texts and shows keys.
  EXPECT_EQ(Manager.Get(u"A"_s), "A");
  EXPECT_TRUE(Device.Folder.Exists(u"localization_cache_development.dat"_s));
  Manager.Setup(true);
  EXPECT_EQ(Manager.Get(u"A"_s), "a");

  Manager.ClearCache();
  EXPECT_EQ(Manager.Get(u"A"_s), "A");
  EXPECT_FALSE(Device.Folder.Exists(u"localization_cache_production.dat"_s));
  // Four calls give three reports, so packs that vanish count as a change just as new ones do.
  EXPECT_THAT(Changes, ElementsAre("Fa", "Fa", "Fa"));
}

TEST_F(LocalizationManagerTest, AsksForEachLanguageOnceWithTheVersionItHolds) {
  EXPECT_TRUE(Refresh("[]"));
  // The space and the slash in the app name are percent-encoded, which keeps the name a single
  // path segment.
  EXPECT_EQ(Sent.Url.toEncoded(), "http://texts.test/localization/get/My%20App%2F1");
  EXPECT_EQ(Sent.Headers, (HttpHeaders{{"X-Api-Key", "key"}}));
  // Version -1 tells the server that no pack is held for En.
  EXPECT_EQ(Sent.Body, R"({"VersionedLanguageCodes":{"Fa":3,"En":-1},"UserId":null})");
  EXPECT_TRUE(Changes.empty());
}

TEST_F(LocalizationManagerTest, AHigherVersionIsMergedTheSameIgnoredAndALowerReplaces) {
  using Texts = QHash<QString, QString>;
  // Going from 3 to 4 merges: A stays, B is removed, C is added with an empty text, and the null
  // in RemovedKeys is skipped. Property names match in any case, and a pack without a version is
  // accepted.
  EXPECT_TRUE(Refresh(R"([{"LanguageCode":"Fa","Version":4,"Localizations":{"C":""},"RemovedKeys":["B",null]},
                          {"languageCode":"En","localizations":{"A":"x","Z":"z"}}])"));
  EXPECT_EQ(Persian(), (Texts{{u"A"_s, u"a"_s}, {u"C"_s, u""_s}}));
  // Fa has no Z at all, while the empty text of C counts as present.
  EXPECT_THAT(Manager.TestEmptyValue(), ElementsAre("Z"));
  EXPECT_TRUE(Refresh(R"([{"LanguageCode":"Fa","Version":4,"Localizations":{"A":"ignored"}}])"));
  EXPECT_EQ(Manager.Get(u"A"_s), "a");
  // A version below the held 4 replaces the whole pack, so A and C disappear and only D is left.
  EXPECT_TRUE(Refresh(R"([{"LanguageCode":"Fa","Version":1,"Localizations":{"D":"d"}}])"));
  EXPECT_EQ(Persian(), (Texts{{u"D"_s, u"d"_s}}));
  // The ignored answer raised no report, and the two languages of the first came in one.
  EXPECT_THAT(Changes, ElementsAre("En,Fa", "Fa"));
  EXPECT_EQ(File().Load(), Manager.GetCachedData());
}

TEST_F(LocalizationManagerTest, OneBadRecordRejectsTheWholeAnswer) {
  const std::pair<const char*, const char*> cases[] = {
      {"null", "Response contained a null language pack."},
      {R"({"LanguageCode":" "})", "A language pack has no language code."},
      {R"({"LanguageCode":"Fa"})", "Response contained duplicate language 'Fa'."},
      {R"({"LanguageCode":"En","Version":-2})", "Language 'En' has invalid version -2."},
      {R"({"LanguageCode":"En"})", "Language 'En' has no localization data."},
      {R"({"LanguageCode":"En","Localizations":{"":"x"}})", "Language 'En' contains an empty localization key."},
      {R"({"LanguageCode":"En","Localizations":{"K":null,"":"x"}})", "Language 'En' contains a null value for 'K'."},
  };
  for (const auto& [record, message] : cases) {
    const ExpectedWarnings log(u"[loc] Invalid localization response: "_s + message);
    // The valid Fa pack in front would change A if packs were installed one by one. As A stays
    // "a", the next case starts from the same state.
    EXPECT_FALSE(Refresh(R"([{"LanguageCode":"Fa","Version":9,"Localizations":{"A":"new"}},)"_ba + record + ']'));
    EXPECT_EQ(log.Count(), 1) << record;
    EXPECT_EQ(Manager.Get(u"A"_s), "a");
  }
}

// Builds an answer with keys numbered from firstKey, so that two packs can be kept apart or made
// to overlap: version 9, first key 0 and two keys give K0 and K1, each with the text "x".
QByteArray PackOf(int version, int firstKey, int keys, qsizetype textSize = 1) {
  QByteArray texts;
  for (int key = firstKey; key < firstKey + keys; ++key) {
    texts += (texts.isEmpty() ? "\"K" : ",\"K") + QByteArray::number(key) + "\":\"" + QByteArray(textSize, 'x') + '"';
  }
  return R"([{"LanguageCode":"Fa","Version":)" + QByteArray::number(version) + R"(,"Localizations":{)" + texts + "}}]";
}

TEST_F(LocalizationManagerTest, APackPastItsKeysOrBytesIsRefusedBeforeItReachesTheCache) {
  const QByteArray tooMany = PackOf(9, 0, LargestPackKeys + 1);
  // The text alone fills the byte limit, so its key takes the pack past it.
  const QByteArray tooLong = PackOf(9, 0, 1, LargestPackBytes);
  for (const QByteArray& answer : {tooMany, tooLong}) {
    const ExpectedWarnings log(u"[loc] Invalid localization response: Language 'Fa' is larger than a pack may be."_s);
    EXPECT_FALSE(Refresh(answer));
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(File().Load()->at(u"Fa"_s).Version, 3);
  }

  // Grown past the limit by an update of a pack that was within it.
  EXPECT_TRUE(Refresh(PackOf(10, 0, LargestPackKeys - 10)));
  const ExpectedWarnings log(u"[loc] Invalid localization response: Language 'Fa' is larger than a pack may be."_s);
  // Eleven keys are a small answer, but the limit holds for the merged pack. A and B from the
  // baked pack plus LargestPackKeys - 10 make eight fewer than the limit, and eleven new ones end
  // three above it.
  EXPECT_FALSE(Refresh(PackOf(11, LargestPackKeys, 11)));
  EXPECT_EQ(File().Load()->at(u"Fa"_s).Version, 10);
}

TEST_F(LocalizationManagerTest, AnUnusableAnswerIsLogged) {
  // The reason phrase "Not Found" is logged without its space. Refresh sends that phrase with
  // status 200 as well, where it does no harm because the code decides.
  const std::tuple<int, const char*, const char*> cases[] = {
      {404, "gone", "[loc] Localization request failed: 404 NotFound gone"},
      {200, "", "[loc] Localization response body was null."},
      {200, "null", "[loc] Localization response body was null."},
      {200, "[{", "[loc] Could not parse localization response: "},
      {200, R"([{"Localizations":[1]}])", "[loc] Could not parse localization response: "},
  };
  for (const auto& [status, body, message] : cases) {
    const ExpectedWarnings log{QString(message)};
    EXPECT_FALSE(Refresh(body, status));
    EXPECT_EQ(log.Count(), 1) << body;
  }
}

TEST_F(LocalizationManagerTest, NothingIsSentWithoutUpdateOrWithIncompleteSettings) {
  const ExpectedWarnings log;
  // With Update off the call succeeds without a request, yet the trimmed app name is still taken
  // into the settings.
  EXPECT_TRUE(Manager.Initialize({.AppName = u" Other "_s, .Update = false}).Result());
  EXPECT_EQ(Manager.Settings.AppName, "Other");
  EXPECT_FALSE(Manager.Initialize({.BaseUrl = u"ftp://texts.test"_s}).Result());
  // The address is valid this time, so the check gets as far as the development key, which these
  // settings lack.
  EXPECT_FALSE(Manager.Initialize({.IsProduction = false, .BaseUrl = u"https://texts.test"_s}).Result());
  EXPECT_THAT(log.Messages(), ElementsAre("[loc] A valid absolute localization server URL is required.",
                                          "[loc] Development API Key is required."));
  EXPECT_TRUE(Answers.empty());
}

TEST_F(LocalizationManagerTest, AnOvertakenRefreshInstallsNothing) {
  const ExpectedWarnings log(u"newer cache operation"_s);
  const Task<bool> first = Manager.Initialize({});
  const Task<bool> second = Manager.ClearAndUpdateEditorCache();
  // The later request is answered first. The earlier one then brings a higher version, 6 against
  // 5, and is still dropped, because the order in which the calls began decides.
  Answers[1].SetResult({200, {}, R"([{"LanguageCode":"Fa","Version":5,"Localizations":{"A":"second"}}])"});
  Answers[0].SetResult({200, {}, R"([{"LanguageCode":"Fa","Version":6,"Localizations":{"A":"first"}}])"});
  EXPECT_FALSE(first.Result());
  EXPECT_TRUE(second.Result());
  EXPECT_EQ(Manager.Get(u"A"_s), "second");
  // This kind of refresh also rewrites the baked packs in the settings.
  EXPECT_EQ(ConvertEditorCacheToRuntime(Manager.Settings.EditorCache), Manager.GetCachedData());
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(LocalizationManagerTest, AFailedWriteKeepsTheNewTextsAndIsMadeUpForLater) {
  Manager.Setup();
  const QString path = Manager.GetCacheFilePath();
  // Setup has written the file, so it can be removed, and a folder of the same name then makes
  // every write to that path fail.
  ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
  const ExpectedWarnings log(u"is active but could not be persisted"_s);
  // False here means only that the file wasn't written; the new text is already in use.
  EXPECT_FALSE(Refresh(R"([{"LanguageCode":"Fa","Version":4,"Localizations":{"A":"new"}}])"));
  EXPECT_EQ(Manager.Get(u"A"_s), "new");

  ASSERT_TRUE(QDir().rmdir(path));
  // The answer brings nothing new, but the write that failed earlier is made up for now that the
  // path is free.
  EXPECT_TRUE(Refresh("[]"));
  EXPECT_EQ(File().Load(), Manager.GetCachedData());
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(LocalizationManagerTest, TheAuthoringRefreshSpeaksAsTheEditorAndOnlyItRewritesTheBakedPacks) {
  const auto answer = [this](int version, const char* text) {
    Answers.back().SetResult({200, u"OK"_s,
                              QByteArray(R"([{"LanguageCode":"Fa","Version":)") + QByteArray::number(version) +
                                  R"(,"Localizations":{"A":")" + text + R"("}}])"});
  };
  const Task<bool> authoring = Manager.UpdateEditorCache();
  answer(5, "edited");
  EXPECT_TRUE(authoring.Result());
  EXPECT_THAT(Sent.Body.toStdString(), testing::HasSubstr(R"("UserId":"Editor")"));
  ASSERT_EQ(Manager.Settings.EditorCache.size(), 1U);
  EXPECT_EQ(Manager.Settings.EditorCache.front().Version, 5);

  // A player's refresh changes the texts in use, while the baked packs in the settings stay at
  // version 5.
  const Task<bool> playing = Manager.GetAllLocalizationPacksAsync(u"u1"_s);
  answer(6, "played");
  EXPECT_TRUE(playing.Result());
  EXPECT_THAT(Sent.Body.toStdString(), testing::HasSubstr(R"("UserId":"u1")"));
  EXPECT_EQ(Manager.Get(u"A"_s), "played");
  EXPECT_EQ(Manager.Settings.EditorCache.front().Version, 5);
}

TEST_F(LocalizationManagerTest, ReadsItsDirectionFromTheLanguageAndItsAddressFromTheSettings) {
  // Direction depends on the code alone: ar has no pack here and still reads right to left, and an
  // unknown code reads left to right.
  for (const auto& [code, rtl] : {std::pair{u"Fa"_s, true}, {u"ar"_s, true}, {u"En"_s, false}, {u"xx"_s, false}}) {
    Manager.SetCurrentLanguage(code);
    EXPECT_EQ(Manager.IsRtl(), rtl) << code.toStdString();
  }
  EXPECT_EQ(Manager.GetBaseUrl(), u"http://texts.test"_s);
  // An address set here goes before the production one and comes back as written, with its slash.
  Manager.Settings.BaseUrl = u"http://own.test/"_s;
  EXPECT_EQ(Manager.GetBaseUrl(), u"http://own.test/"_s);
}

TEST(LanguageCache, OneByteOverItsCapIsDamagedAndPacksOverItAreNotKept) {
  const QTemporaryDir folder;
  BinaryLocalizationCacheStore store(folder.filePath(u"packs"_s));
  const LanguagePacks small{{u"Fa"_s, {u"Fa"_s, 1, {{u"A"_s, u"a"_s}}}}};
  store.Save(small);
  const LanguagePacks huge{
      {u"Fa"_s, {u"Fa"_s, 2, {{u"A"_s, QString(BinaryLocalizationCacheStore::LargestCacheBytes + 1, u'x')}}}}};
  // The refusal leaves the file as it was, so the small packs can still be loaded.
  EXPECT_THROW(store.Save(huge), LocalizationError);
  EXPECT_EQ(store.Load(), small);

  QFile file(folder.filePath(u"packs"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Written past the store, since Save refuses anything this large.
  file.write(QByteArray(BinaryLocalizationCacheStore::LargestCacheBytes + 1, '\0'));
  file.close();
  EXPECT_THROW(std::ignore = store.Load(), LocalizationError);
}

TEST(FontStyles, FallBackToTheDefaultStyleAndThenToMain) {
  // Names are compared without case or outer spaces. The title style lists Fa with no font, so a
  // lookup for Fa moves on to the nameless style, which acts as Main.
  std::vector<LocalizationFontStyle> styles{{u" Title "_s, false, {{u"en"_s, {u"title"_s}}, {u"Fa"_s, {}}}},
                                            {{}, false, {{u"Fa"_s, {u"main"_s}}}}};
  EXPECT_THAT(ResolveFont(styles, u"En"_s, u" TITLE"_s), ElementsAre("title"));
  EXPECT_THAT(ResolveFont(styles, u"Fa"_s, u"Title"_s), ElementsAre("main"));
  EXPECT_THAT(ResolveFont(styles, u" "_s, {}), ElementsAre());

  // The flag marks the default style, which is now tried before Main. It shares its name with the
  // first style, so the list of names shows "title" once.
  styles.push_back({u"title"_s, true, {{u"Fa"_s, {u"default"_s}}}});
  EXPECT_THAT(ResolveFont(styles, u"Fa"_s, u"Title"_s), ElementsAre("default"));
  EXPECT_THAT(GetFontStyleNames(styles), ElementsAre("title", "Main"));
}

}  // namespace
}  // namespace zelmora::localization
