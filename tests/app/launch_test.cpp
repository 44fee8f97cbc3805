/*
 * Runs the built game as a separate process and checks its exit status and output for bad
 * arguments, for help and version, and for a link handed to an instance already running. Each
 * launch works inside a temporary installation's folder. The last test stays in this process and
 * checks which server choice is used and saved when the stored record is unusable.
 */
#include <QProcess>

#include "app/environment/server_choice.h"
#include "platform/device/desktop/single_instance.h"
#include "support/loop_test.h"
#include "support/paths.h"
#include "support/test_installation.h"

namespace zelmora::app {
namespace {

using testing::HasSubstr;

class LaunchTest : public test::LoopTest {
 protected:
  struct Outcome {
    int Status;
    std::string Output;
  };

  Outcome Launch(const QStringList& arguments) {
    QProcess game;
    // Both output streams end up in `Output`, so a test need not know which one a message went to.
    game.setProcessChannelMode(QProcess::MergedChannels);
    // Relative arguments such as "broken.json" and "." are resolved against this folder.
    game.setWorkingDirectory(install.Folder.Path());
    game.start(test::ProgramPath(u"kesharo"_s), arguments);
    EXPECT_TRUE(game.waitForFinished());
    return {game.exitCode(), game.readAll().toStdString()};
  }

  test::TestInstallation install;
};

TEST_F(LaunchTest, ABadOptionOrFileGetsOneLineAndStatusTwo) {
  // The file serves two cases: as a configuration that does not parse, and as a plain file where
  // "broken.json/inside" would need a folder.
  ASSERT_TRUE(install.Folder.Write(u"broken.json"_s, "{"));
  const std::vector<std::pair<QStringList, const char*>> cases{
      {{u"--fast"_s}, "fast"},
      {{u"--config"_s}, "--config"},
      {{u"--data-dir="_s}, "--data-dir"},
      {{u"one"_s, u"two"_s}, "one link"},
      {{u"--config"_s, u"absent.json"_s}, "absent.json"},
      {{u"--config"_s, u"broken.json"_s}, "broken.json"},
      {{u"--data-dir"_s, u"broken.json/inside"_s}, "data folder"},
  };
  for (const auto& [arguments, mention] : cases) {
    const Outcome outcome = Launch(arguments);
    EXPECT_EQ(outcome.Status, 2) << mention;
    // The expression has to match the whole output, so a second line or a missing prefix fails the
    // case.
    EXPECT_THAT(outcome.Output, testing::AllOf(HasSubstr(mention), testing::MatchesRegex("kesharo: [^\n]+\n")));
  }
}

TEST_F(LaunchTest, TellsItsUsageAndVersion) {
  EXPECT_THAT(Launch({u"--help"_s}).Output, HasSubstr("--data-dir DIR"));
  EXPECT_EQ(Launch({u"--version"_s}).Output, "Kesharo " KESHARO_VERSION "\n");
}

TEST_F(LaunchTest, HandsItsLinkToTheGameThatRunsOnTheSameFolder) {
  // This instance has to exist before the launch, so that the new process finds the folder taken
  // and exits with status 0.
  SingleInstance running(install.Folder);
  QString link;
  const auto listening = running.HandedOver.Listen([&](const QString& handed) { link = handed; });
  EXPECT_EQ(Launch({u"--data-dir"_s, u"."_s, u"kesharo://joinroom?AB12"_s}).Status, 0);
  // `Launch` blocks without running this process's event loop, so the link gets its turn to arrive
  // here.
  Settle();
  EXPECT_EQ(link, u"kesharo://joinroom?AB12"_s);
}

TEST(ServerChoice, WithoutACompleteRecordTheSavedChoiceIsDev) {
  test::TestInstallation install;
  install.Settings.Values.environments.dev._customBaseUrl = u"http://dev/"_s;
  // The last record parses and has all three members, but one is a single space, which counts as
  // incomplete like the rest.
  for (const QString& saved :
       {u""_s, u"null"_s, u"{"_s, uR"({"BaseUrl":"a","GameCenterUrl":"b","GrendaxUrl":" "})"_s}) {
    install.Preferences.SetString(u"!Prod_CurrentSavedConfig"_s, saved);
    ServerChoice::KeepSaved();
    EXPECT_EQ(core::ServerConfig::Instance().BaseUrl(), u"http://dev/"_s);
    EXPECT_EQ(
        install.Preferences.GetString(u"!Prod_CurrentSavedConfig"_s),
        uR"({"BaseUrl":"http://dev/","GameCenterUrl":"%1","GrendaxUrl":"%1"})"_s.arg(core::ServerConfig::Loopback));
  }
  EXPECT_EQ(ServerChoice::Local(u"10.0.0.7"_s).BaseUrl(), u"http://10.0.0.7:5001/"_s);
}

}  // namespace
}  // namespace zelmora::app
