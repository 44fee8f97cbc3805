#include "app/startup/catalog_updater.h"
#include "app/startup/session_keeper.h"
#include "backend/login/user_info_handler.h"
#include "core/region/region_detection.h"
#include "platform/net/transit.h"
#include "realtime/owner/network_installer.h"
#include "session/store/catalog_handler.h"
#include "standin/server/server.h"
#include "support/log_lines.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::app {
namespace {

using standin::Fault;
using testing::ElementsAre;
using testing::StartsWith;

/// The run's services as the start-up leaves them against the stand-in: signed in, with the event socket connected,
/// and an init answer whose catalogue has one package.
class StartupSteps : public test::LoopTest {
 protected:
  StartupSteps() { test::AimAt(Server.BaseUrl()); }

  void SetUp() override {
    Keeper.Init(Network, Login, Region);
    Api = &Keeper.InitNetwork();
    ASSERT_TRUE(Await(Keeper.SignIn(false)));
    Await(Network.InitEventSocket());
    Answer.Catalog = std::make_shared<records::CatalogPackageVM>();
    Answer.Catalog->packages.push_back({.Id = 7, .Sku = u"kept"_s});
  }

  bool IsInTransit() override { return InTransit::Count() > Server.HeldCount(); }

  /// The lines of the diagnostic log so far.
  static QStringList Diagnostics() {
    QStringList lines = test::LogLines::Lines;
    lines.removeIf([](const QString& line) { return !line.startsWith(u"kesharo.log "_s); });
    return lines;
  }

  static std::vector<int> StoredPackageIds() {
    std::vector<int> ids;
    for (const auto& package : session::CatalogHandler::CurrentCatalog()->packages) ids.push_back(package.Id);
    return ids;
  }

  void HandleCatalog() {
    Updater.HandleCatalog(Answer, Network.InitServerServices(), QString::fromStdString(Server.Player().Id));
  }

  test::TestInstallation Installation;
  standin::Server Server{Time};
  backend::UserInfoHandler Stored;
  realtime::NetworkInstaller Network;
  // Handed over as a function, so Network is not asked for its API while the members are still
  // being built; SetUp starts the network later.
  backend::LoginHandler Login{[this]() -> backend::ClientApiService& { return Network.Api(); }};
  core::GrendaxGateManager Region;
  SessionKeeper Keeper;
  backend::ClientApiService* Api = nullptr;
  records::GameInitDataVM Answer;
  CatalogUpdater Updater;
};

// A call does not throw for what the server sends: an unreadable answer is dropped, and the call ends at its time-out.
TEST_F(StartupSteps, APackageCallThatFailsIsWrittenAndTheCatalogueKeepsItsPackages) {
  // The second answer is a JSON text that contains {}, not an object, so it cannot be read as
  // packages. The reason at the end of its line is left open, which is why lines are compared by
  // their start.
  const std::vector<std::pair<Fault, std::string>> cases{
      {Fault::Error("Closed"), "kesharo.log warning: GetPackages failed: Closed"},
      {Fault::Body(R"("{}")"), "kesharo.log warning: GetPackages failed: "},
  };
  for (const auto& [fault, line] : cases) {
    SCOPED_TRACE(line);
    const test::LogLines log(u"kesharo.log.warning=true"_s);
    Server.Inject("GetStorePackages", fault);
    HandleCatalog();
    ASSERT_TRUE(AdvanceUntil([] { return !Diagnostics().empty(); }, 30s));
    // The extra second gives a repeated line time to show up before the lines are counted.
    Advance(1s);
    ASSERT_EQ(Diagnostics().size(), 1);
    EXPECT_THAT(Diagnostics().front().toStdString(), StartsWith(line));
    EXPECT_THAT(StoredPackageIds(), ElementsAre(7));
  }
}

TEST_F(StartupSteps, TheServersPackagesReplaceTheCataloguesOwn) {
  HandleCatalog();
  ASSERT_TRUE(AdvanceUntil([] { return StoredPackageIds() != std::vector{7}; }, 20s));
  // An emptied catalogue also differs from {7} and would end the wait above, so it is ruled out
  // here.
  EXPECT_FALSE(StoredPackageIds().empty());
}

TEST_F(StartupSteps, ASignInAgainAfterARefusedSessionThatFailsIsWritten) {
  const test::LogLines log(u"kesharo.log.warning=true"_s);
  // The empty name fits whatever request comes next, here the friends list. Its 401 leads to the
  // new sign-in, which then meets the cut connection.
  Server.Inject("", Fault::Status(401));
  Server.Inject("v2/auth/login", Fault::Cut());
  EXPECT_ANY_THROW(Await(Api->GetFriendsListAsync()));
  Advance(5s);
  ASSERT_EQ(Diagnostics().size(), 1) << Diagnostics().join(u'\n').toStdString();
  EXPECT_THAT(Diagnostics().front().toStdString(), StartsWith("kesharo.log warning: Log in failed: "));
}

}  // namespace
}  // namespace zelmora::app
