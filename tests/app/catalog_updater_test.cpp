/*
 * Checks how the updater merges the server's package list into the catalogue of the init answer.
 * The fixture signs in to a local server, opens the event socket and prepares a catalogue whose
 * single package has id 7. That id then tells the outcomes apart: it remains alone after a failed
 * call and gives way to other ids after a successful one.
 */
#include "app/startup/catalog_updater.h"

#include "backend/login/login_handler.h"
#include "backend/login/user_info_handler.h"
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

/// A signed-in player on the stand-in's event socket, whose init answer brings a catalogue with one package.
class CatalogUpdate : public test::LoopTest {
 protected:
  CatalogUpdate() { test::AimAt(Server.BaseUrl()); }

  void SetUp() override {
    Network.InitNetwork({});
    // The steps build on each other: the network is set up before the login, whose service comes
    // from `Network.Api()`, and the event socket is opened once the player is signed in.
    ASSERT_TRUE(Await(Login.Login(false, u"IR"_s)));
    Network.OnSignedIn();
    Await(Network.InitEventSocket());
    Answer.Catalog = std::make_shared<records::CatalogPackageVM>();
    Answer.Catalog->packages.push_back({.Id = 7, .Sku = u"kept"_s});
  }

  // Requests that the server is holding back are subtracted, so they do not count as traffic still
  // on its way.
  bool IsInTransit() override { return InTransit::Count() > Server.HeldCount(); }

  std::vector<int> StoredPackageIds() const {
    std::vector<int> ids;
    for (const auto& package : session::CatalogHandler::CurrentCatalog()->packages) ids.push_back(package.Id);
    return ids;
  }

  test::TestInstallation Installation;
  standin::Server Server{Time};
  backend::UserInfoHandler Stored;
  realtime::NetworkInstaller Network;
  // The service is fetched through a lambda at the time of use, since `InitNetwork` runs only in
  // `SetUp`, after this member is built.
  backend::LoginHandler Login{[this]() -> backend::ClientApiService& { return Network.Api(); }};
  records::GameInitDataVM Answer;
  CatalogUpdater Updater;
};

// A call does not throw for what the server sends: an unreadable answer is dropped, and the call ends at its time-out.
TEST_F(CatalogUpdate, APackageCallThatFailsIsLoggedAndTheCatalogueKeepsItsPackages) {
  const std::vector<std::pair<Fault, std::string>> cases{
      {Fault::Error("Closed"), "kesharo.log warning: GetPackages failed: Closed"},
      {Fault::Body(R"("{}")"), "kesharo.log warning: GetPackages failed: "},
  };
  for (const auto& [fault, line] : cases) {
    SCOPED_TRACE(line);
    const test::LogLines log(u"kesharo.log.warning=true"_s);
    // Keeps only the lines of the game's own log category, so that messages from others do not
    // upset the count.
    const auto written = [] {
      QStringList lines = test::LogLines::Lines;
      lines.removeIf([](const QString& line) { return !line.startsWith(u"kesharo.log "_s); });
      return lines;
    };
    Server.Inject("GetStorePackages", fault);
    Updater.HandleCatalog(Answer, Network.InitServerServices(), QString::fromStdString(Server.Player().Id));
    // The wait has to outlast the call's time-out, which is what ends the case with the unreadable
    // body.
    ASSERT_TRUE(AdvanceUntil([&] { return !written().empty(); }, 30s));
    // One more second gives a repeated warning time to appear before the count is checked.
    Advance(1s);
    ASSERT_EQ(written().size(), 1);
    // Only the beginning is compared, as the second case leaves the reason after the colon open.
    EXPECT_THAT(written().front().toStdString(), testing::StartsWith(line));
    EXPECT_THAT(StoredPackageIds(), ElementsAre(7));
  }
}

TEST_F(CatalogUpdate, TheServersPackagesReplaceTheCataloguesOwn) {
  Updater.HandleCatalog(Answer, Network.InitServerServices(), QString::fromStdString(Server.Player().Id));
  ASSERT_TRUE(AdvanceUntil([this] { return StoredPackageIds() != std::vector{7}; }, 20s));
  // An empty list also differs from {7} and would end the wait above, so it is ruled out here.
  EXPECT_FALSE(StoredPackageIds().empty());
}

}  // namespace
}  // namespace zelmora::app
