#include "support/journey/journey.h"

#include <algorithm>

#include <QCoreApplication>

#include "platform/net/transit.h"
#include "platform/random/random.h"

namespace zelmora::test {
namespace {

using localization::GameLocalization;

constexpr auto DeviceId = "00000000-0000-4000-8000-000000000001";

}  // namespace

// The base makes no stage of its own, because the client brings one and `Start` takes it over. The
// fixed seed gives each run the same random numbers.
Journey::Journey(int framesPerSecond, const QString& folder)
    : StageTest(false, framesPerSecond), _folder(folder.isEmpty() ? _directory.path() : folder) {
  QCoreApplication::setApplicationVersion(QStringLiteral(KESHARO_VERSION));
  Random::Shared().Seed(1);
  PlayOnOwnPhone(DeviceId);
  SpellTheRegulars(Tongue::Persian);
  const QString address = QString::fromStdString(_server.BaseUrl());
  Settings.ReplaceSetting(address, address, address);
  Settings.originalLingmereUrl = address;
  // An open race offers itself after the first match, so only the journeys that want one have it.
  _server.Content()["Races"] = standin::JsonArray();
}

// The client goes first, and `Kill` settles the network, so that its last requests are counted
// before the violations are read.
Journey::~Journey() {
  Kill();
  EXPECT_THAT(_server.Violations().All(), testing::IsEmpty());
}

void Journey::Start(const QString& link) {
  if (_client) throw std::logic_error("The client is already running.");
  _client = std::make_unique<app::Client>(_folder, app::ClientOptions{Settings, link, Phone});
  TakeOver();
}

void Journey::StartToMenu(const QString& link) {
  Start(link);
  WaitForScene(core::Scenes::MainMenu);
}

// Settling between the two steps delivers what the client does on hearing of its end, before it is
// destroyed. It needs a running client, whereas `Kill` also works without one.
void Journey::Quit() {
  _client->GetStage().Quit();
  Settle();
  Kill();
}

void Journey::Kill() {
  _client.reset();
  Settle();
}

void Journey::Restart(const QString& link) {
  Quit();
  Start(link);
}

void Journey::RestartToMenu(const QString& link) {
  Quit();
  StartToMenu(link);
}

// An active scene can still lie under the cover, where taps would not reach it, so both conditions
// must hold at once.
void Journey::WaitForScene(core::Scenes scene, Duration limit) {
  if (!AdvanceUntil([&] { return IsIn(scene) && !IsShown(u"SceneCover"_s); }, limit)) {
    const QString name = core::SceneManager::GetSceneNames(scene);
    throw std::runtime_error((name + u" never opened. The screen reads:\n"_s + TextOf()).toStdString());
  }
}

bool Journey::IsIn(core::Scenes scene) const {
  return _client && _client->GetStage().ActiveSceneName() == core::SceneManager::GetSceneNames(scene);
}

void Journey::SetFocused(bool focused) {
  _client->GetStage().SetFocused(focused);
  Settle();
}

void Journey::Speak(Tongue language) {
  Settings.defaultLanguage = language == Tongue::Persian ? u"Persian"_s : u"English"_s;
  SpellTheRegulars(language);
}

void Journey::SpellTheRegulars(Tongue language) {
  _server.Accounts().SpellTheCast(language == Tongue::English ? 0 : 1);
}

// The text is looked up before the missing keys are read, so that a miss in this very call is
// among them.
QString Journey::Translate(const QString& key, const FormatArgs& values) {
  const QString text = GameLocalization::TranslateWith(key, values);
  EXPECT_FALSE(GameLocalization::MissingKeys().contains(key)) << "No text has the key " << key.toStdString();
  return text;
}

standin::Account& Journey::Player() {
  return _server.Accounts().ForDevice(_deviceId);
}

// The id goes into the field that `Player` looks up and into the client's data folder. The two
// must agree, or a test would furnish another account than the one that plays.
void Journey::PlayOnOwnPhone(const std::string& deviceId) {
  _deviceId = deviceId;
  EXPECT_TRUE(_folder.Write(u"device-id"_s, QByteArray::fromStdString(deviceId)));
}

// With three requests under way and two held by the server, one is still to arrive and the clock
// waits. With two and two the network counts as at rest, so time can pass while an answer is
// withheld.
bool Journey::IsInTransit() {
  return InTransit::Count() > _server.HeldCount();
}

QString Journey::ScreenshotLanguage() {
  return GameLocalization::CurrentIsoCode();
}

}  // namespace zelmora::test
