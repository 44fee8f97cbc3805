#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QTemporaryDir>

#include "app/client/client.h"
#include "core/scenes/scene_manager.h"
#include "standin/server/server.h"
#include "support/stage_test.h"

namespace zelmora::test {

enum class Tongue { Persian, English };

/// The whole client, offscreen, against the stand-in servers over loopback sockets, both on the hand-stepped clock.
///
///   TEST_F(Journey, TheShopOpens) {
///     Server().Inject("GetStorePackages", standin::Fault::Silence());
///     StartToMenu();
///     Tap("Footer/Shop");
///
/// The test fails when the client has sent anything that the stand-in counts as a violation of the protocol.
class Journey : public StageTest {
 public:
  /// Plays on a data folder of its own, or on `folder`, which may hold what an earlier run left.
  explicit Journey(int framesPerSecond = 30, const QString& folder = {});
  ~Journey() override;

  /// Starts the client on the journey's data folder, optionally as if opened by a link. Its services and the intro come
  /// in the first frame, once time passes.
  void Start(const QString& link = {});
  /// Starts the client and lets time pass until the menu has opened.
  void StartToMenu(const QString& link = {});
  /// The player closes the game, so it hears of its end.
  void Quit();
  /// The game ends without notice; what it had saved stays.
  void Kill();
  /// `Quit` and `Start`.
  void Restart(const QString& link = {});
  void RestartToMenu(const QString& link = {});

  /// Lets time pass until the scene is active and no longer covered. Throws when it never is.
  void WaitForScene(core::Scenes scene, Duration limit = 60s);
  bool IsRunning() const { return _client != nullptr; }
  bool IsIn(core::Scenes scene) const;
  void SetFocused(bool focused);

  /// The language of a first start, which is Persian unless this is called before it.
  void Speak(Tongue language);
  /// The current language's text for a key. Fails the test when there is none.
  QString Translate(const QString& key, const FormatArgs& values = {});

  /// The account of the client's device. It exists from the first call, so a journey can furnish it before the start.
  standin::Account& Player();
  /// Plays on a phone of its own, whose player is another person than the usual one: another id, and so another
  /// name. For a journey that makes its player someone else; before it furnishes the player and starts.
  void PlayOnOwnPhone(const std::string& deviceId);
  standin::Server& Server() { return _server; }
  DesktopDevice& Device() { return _client->GetDevice(); }
  const DataFolder& Folder() const { return _folder; }
  /// A service of the active scene or of the run.
  template <class Service>
  Service& Get() {
    return _client->GetStage().CurrentScope().Get<Service>();
  }

  /// What the next start is configured with. The addresses are the stand-in's.
  core::Settings Settings;

 protected:
  bool IsInTransit() override;
  QString ScreenshotLanguage() override;

 private:
  /// The stand-in's regulars go by the spelling of the screen's language, as the same people do wherever a journey
  /// names them itself, so that one person has one name in each language's pictures.
  void SpellTheRegulars(Tongue language);

  QTemporaryDir _directory;
  DataFolder _folder;
  std::string _deviceId;
  standin::Server _server{Time};
  std::unique_ptr<app::Client> _client;
};

/// A journey that is played once in each language: `class Shop : public BilingualJourney {};`, its tests with `TEST_P`,
/// and `ZELMORA_IN_BOTH_LANGUAGES(Shop);`.
class BilingualJourney : public Journey, public testing::WithParamInterface<Tongue> {
 public:
  BilingualJourney() { Speak(GetParam()); }
};

#define ZELMORA_IN_BOTH_LANGUAGES(Suite)                                                                               \
  INSTANTIATE_TEST_SUITE_P(In, Suite, testing::Values(zelmora::test::Tongue::Persian, zelmora::test::Tongue::English), \
                           [](const auto& run) { return run.index == 0 ? "Persian" : "English"; })

}  // namespace zelmora::test
