/*
 * Runs the game's texts through starts, refreshes and failures against a local server and a
 * temporary installation. Restart stands for a new run of the game: it rebuilds the texts while
 * the installation's folder stays, so whatever carries over came from the cache file there.
 * Refresh waits for the request to end and tells whether it succeeded. Time is the test's own
 * clock, so timeouts pass without real waiting.
 */
#include <sys/stat.h>

#include <QFileInfo>

#include "localization/game_localization.h"
#include "platform/net/transit.h"
#include "standin/lobby/localization_server.h"
#include "standin/server/server.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::localization {
namespace {

using standin::Fault;

/// The game's own texts against the stand-in, over loopback.
class RefreshTest : public test::LoopTest {
 protected:
  // The server's address must be in the settings before Restart builds the texts.
  RefreshTest() {
    Installation.Settings.Values.originalLingmereUrl = QString::fromStdString(Server->BaseUrl());
    Restart();
  }

  // Requests that the server is holding back are not counted as moving, since waiting for them
  // would not end. Once the server is gone there are none to subtract.
  bool IsInTransit() override { return InTransit::Count() > (Server ? Server->HeldCount() : 0); }

  // emplace destroys the old texts before it builds the new ones, so two runs never overlap.
  void Restart() { Texts.emplace(); }
  bool Refresh() { return Await(GameLocalization::InitializeAsync(u"user-1"_s, true)); }
  static QString Yes() { return GameLocalization::Translate(u"Yes"_s); }

  // Members are destroyed in reverse order: the texts go first, then the installation, and the
  // server last.
  std::optional<standin::Server> Server{std::in_place, Time};
  test::TestInstallation Installation;
  std::optional<GameLocalization> Texts;
};

TEST_F(RefreshTest, AServedChangeShowsAndOutlivesTheServer) {
  Server->Localization().Publish("En", 3, {{"Yes", "Aye"}});
  ASSERT_TRUE(Refresh());
  Restart();
  Server->Localization().Publish("En", 4, {{"Yes", "Certainly"}});
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(Yes(), "Certainly");
  // The server already offers version 4, so the 3 in the request can only be what the restarted
  // game read back from its cache.
  EXPECT_EQ(Server->Log().Last("localization/get/Zelmora").Body.at("VersionedLanguageCodes").at("En"), 3);

  Server.reset();
  Restart();
  const test::ExpectedWarnings log(u"[loc] Localization request failed: "_s);
  EXPECT_FALSE(Refresh());
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(Yes(), "Certainly");
  EXPECT_EQ(GameLocalization::Translate(u"Days"_s), "days");
}

TEST_F(RefreshTest, ANewBuildShowsItsOwnTextsAndNotThoseThatTheLastOneCached) {
  // Each pack of this build holds a single text. If the next start took the cache it leaves, "Yes"
  // would still read "Aye" and "Days" would have no text.
  auto earlierBuild = LocalizationSettings::ForGame();
  for (auto& pack : earlierBuild.EditorCache) pack.localizations = {{u"Yes"_s, u"Aye"_s}};
  Texts.emplace(earlierBuild);
  ASSERT_EQ(Yes(), "Aye");

  Restart();
  EXPECT_EQ(Yes(), "Yes");
  EXPECT_EQ(GameLocalization::Translate(u"Days"_s), "days");
}

TEST_F(RefreshTest, ASilentServerIsGivenTenSeconds) {
  Server->Inject("localization/", Fault::Silence());
  const test::ExpectedWarnings log(u"[loc] Localization request timed out after 10 seconds."_s);
  EXPECT_FALSE(Refresh());
  EXPECT_EQ(Time.Elapsed(), 10s);
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(GameLocalization::Translate(u"Days"_s), "days");
}

TEST_F(RefreshTest, QuittingDuringARefreshIsSilent) {
  Server->Inject("localization/", Fault::Silence());
  const Task<bool> refresh = GameLocalization::InitializeAsync(u"user-1"_s, true);
  Advance(1s);
  Texts.reset();
  // This goes well past the ten-second limit, so a timeout that outlived the texts would have
  // fired by now.
  Advance(20s);
  EXPECT_TRUE(refresh.IsDone());
  EXPECT_EQ(InTransit::Count(), 0);
}

TEST_F(RefreshTest, AnEmptyCacheFileIsReplacedFromTheBakedPacks) {
  ASSERT_TRUE(Installation.Folder.Write(u"localization_cache_production.dat"_s, {}));
  const test::ExpectedWarnings log(u"[loc] Ignoring corrupt binary localization cache: Cache file was empty."_s);
  // The one expected warning covers both runs: the first start replaces the file and the second
  // must read it without complaint.
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_EQ(GameLocalization::Translate(u"Days"_s), "days");
  }
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(RefreshTest, APipeOrAnEndlessDeviceInPlaceOfTheCacheIsReplacedFromTheBakedPacks) {
  const QString cache = Installation.Folder.PathOf(u"localization_cache_production.dat"_s);
  // Opening a pipe that nobody writes to can block for good, and reading the device never reaches
  // an end, so neither may be read like an ordinary file.
  const std::function<void()> plants[] = {
      [&] { ::mkfifo(QFile::encodeName(cache), 0600); },
      [&] { QFile::link(u"/dev/zero"_s, cache); },
  };
  for (const auto& plant : plants) {
    ASSERT_TRUE(Installation.Folder.Delete(u"localization_cache_production.dat"_s));
    plant();
    const test::ExpectedWarnings log(u"[loc] Ignoring corrupt binary localization cache: "_s);
    for (int run = 0; run < 2; ++run) {
      Restart();
      EXPECT_EQ(GameLocalization::Translate(u"Days"_s), "days");
    }
    EXPECT_EQ(log.Count(), 1);
    // The link itself must have been replaced, not written through to the device.
    EXPECT_FALSE(QFileInfo(cache).isSymLink());
  }
}

}  // namespace
}  // namespace zelmora::localization
