/*
 * Takes a player through the choice of server: an existing account signs in, a new one replaces it
 * after a restart, and a last restart skips the choice and must come back to that new account.
 */
#include "core/prefs/prefs.h"
#include "session/store/init_data_store.h"
#include "support/journey/journey.h"

namespace zelmora::test {
namespace {

using core::Scenes;

/// A development build in which only staging leads to a server.
class EnvironmentChoice : public BilingualJourney {
 protected:
  // Order matters here: staging takes the settings while they still lead to the server, and dev
  // takes them only after the replacement.
  EnvironmentChoice() {
    const QString nowhere = u"http://127.0.0.1:1/"_s;
    Settings.buildType = core::BuildType::Dev;
    Settings.environments.staging = Settings;
    Settings.ReplaceSetting(nowhere, nowhere, nowhere);
    Settings.environments.dev = Settings;
  }

  std::string UserAfterTapping(const QString& button) {
    Tap(button);
    WaitForScene(Scenes::MainMenu);
    return Get<session::InitDataStore>().User()->user_id.toStdString();
  }
};

TEST_P(EnvironmentChoice, ANewAccountWipesTheDataButTheChoiceOfServerStays) {
  Start();
  EXPECT_EQ(UserAfterTapping(u"Staging/OldUser"_s), Player().Id);
  // A mark in the old data, which must read 0 after the new account is made.
  core::Prefs::WinStrikes.Set(4);

  Restart();
  WaitFor(u"Skip"_s);
  ScreenshotEveryShape(u"environment"_s);
  const std::string fresh = UserAfterTapping(u"Staging/NewUser"_s);
  EXPECT_NE(fresh, Player().Id);
  EXPECT_EQ(core::Prefs::WinStrikes.Get(), 0);

  Restart();
  EXPECT_EQ(UserAfterTapping(u"Skip"_s), fresh);
}

ZELMORA_IN_BOTH_LANGUAGES(EnvironmentChoice);

}  // namespace
}  // namespace zelmora::test
