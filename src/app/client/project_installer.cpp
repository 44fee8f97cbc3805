/*
 * Fills the run's scope with services in five steps, from the network up to the screens. The order
 * counts: the player's step looks up the network installer that the first step made. Services that
 * need the backend are given functions that ask the installer for its interface when they run, so
 * they can be made before a connection exists. The stage's focus and quit signals are wired here
 * too, which is why the stage must already be there.
 */
#include "app/client/project_installer.h"

#include "app/startup/catalog_updater.h"
#include "app/startup/session_keeper.h"
#include "backend/login/login_handler.h"
#include "core/config/settings.h"
#include "core/region/region_detection.h"
#include "core/scenes/scene_manager.h"
#include "core/scenes/scene_transition_handler.h"
#include "core/time/time_handler.h"
#include "menu/scene/menu_services.h"
#include "platform/scene/stage.h"
#include "realtime/owner/network_installer.h"
#include "session/analytics/analytics_manager.h"
#include "session/catalogues/card_catalogues.h"
#include "session/catalogues/picture_catalogues.h"
#include "session/catalogues/sub_category_view_data.h"
#include "session/notifications/notification_manager.h"
#include "session/segments/player_segmentation_service.h"
#include "session/store/init_data_store.h"
#include "session/wallet/wallet.h"
#include "shop/celebrations/celebration_dto_updater.h"
#include "social/account/account_recovery.h"
#include "table/cards/cards_factory.h"
#include "ui/avatars/avatar_factory.h"
#include "ui/dialogs/dialog_manager.h"

namespace zelmora::app::ProjectInstaller {
namespace {

void InstallNetwork(Scope& scope) {
  scope.Make<core::MultiBuildConfig>(core::MultiBuildConfig::From(core::Settings::Current()));
  scope.Make<core::GrendaxGateManager, core::IRegionDetection>();
  // The bindings and callbacks below keep this reference or its address, so the installer has to
  // live as long as any of them can be called.
  auto& network = scope.Make<realtime::NetworkInstaller, realtime::INetworkStartup, realtime::IEventSocketReady>();
  // The start-up makes these later; the installer keeps them, and a component takes only the ones it uses.
  scope.BindFrom<backend::ClientApiService>(std::bind_front(&realtime::NetworkInstaller::ClientApiService, &network));
  scope.BindFrom<realtime::ServerServices>(std::bind_front(&realtime::NetworkInstaller::ServerServices, &network));
  scope.BindFrom<realtime::EventSocketServices>(
      std::bind_front(&realtime::NetworkInstaller::EventSocketServices, &network));
  scope.BindFrom<realtime::EventSocketListeners>(
      std::bind_front(&realtime::NetworkInstaller::EventSocketListeners, &network));
  scope.BindFrom<realtime::MatchmakingManager>(
      std::bind_front(&realtime::NetworkInstaller::MatchmakingManager, &network));
  // `Api()` is called inside the function, not here, so the clock reaches whatever the installer
  // offers at the time of the request.
  auto& time = scope.Make<core::TimeHandler>([&network] { return network.Api().GetServerUtcAsync(); });
  scope.Make<backend::LoginHandler, backend::ILoginHandler>(
      std::bind_front(&realtime::NetworkInstaller::Api, &network));
  scope.Make<SessionKeeper>();
  scope.Make<CatalogUpdater>();

  Stage& stage = Stage::Current();
  // The flag is ignored, so the time is asked for on losing the focus as well as on gaining it. A
  // failed request is dropped here.
  stage.FocusChanged.Subscribe(&time, [&time](bool) { time.UpdateServerTime().IgnoreFailure(); });
  stage.FocusChanged.Subscribe(&network, &realtime::NetworkInstaller::OnApplicationFocus);
  stage.Quitting.Subscribe(&network, &realtime::NetworkInstaller::Dispose);
}

void InstallPlayer(Scope& scope) {
  // This lookup is the reason why `InstallNetwork` has to run first.
  auto& network = scope.Get<realtime::NetworkInstaller>();
  scope.Make<session::AnalyticsManager>(
      [&network](records::TrackerData campaign) { return network.Api().SetCampaignStatus(std::move(campaign)); });
  scope.Make<session::Wallet>();
  scope.Bind<session::InitDataStore>(std::make_shared<session::InitDataStore>());
  scope.Make<session::PlayerSegmentationService, session::IPlayerSegmentationService,
             session::IPlayerSegmentationStateWriter>();
  scope.Make<session::NotificationManager>();
}

// These are only registered here, to be made on demand, so installing the bindings does not wait
// for the catalogues to be built.
void InstallCatalogues(Scope& scope) {
  scope.MakeLazily<session::AvatarContainer>();
  scope.MakeLazily<session::AvatarframeContainer>();
  scope.MakeLazily<session::CardsData>();
  scope.MakeLazily<session::CardsSuitContainer>();
  scope.MakeLazily<session::LeaguesIconContainer>();
  scope.MakeLazily<session::ShopItemsIconContainer>();
  scope.MakeLazily<session::CurrencyTypeInfo>();
  scope.MakeLazily<session::SubCategoryViewData>();
}

void InstallScenes(Scope& scope) {
  QQuickItem* layer = Stage::Current().Layer(DrawOrder::Transition);
  // The transition is placed in the stage's own layer for it, and the scope is given that same
  // item, so what the scope hands out is what is on the screen.
  scope.Bind<core::SceneTransitionHandler>(*Instantiate<core::SceneTransitionHandler>(u"SceneTransition"_s, layer));
  auto& dialogs = scope.Make<ui::DialogManager, ui::IDialogManager>();
  // The dialogs are made first because this subscription needs them. It clears them whenever a
  // scene reports that it is ready, so a dialog of the scene before does not stay over the new
  // one.
  scope.Make<core::SceneManager>().SceneReady.Subscribe(&dialogs, &ui::DialogManager::ClearDialogs);
}

/// The run-wide services of the screens and the two games.
void InstallFeatures(Scope& scope) {
  scope.MakeLazily<ui::AvatarFactory>();
  scope.MakeLazily<social::AccountRecovery>();
  menu::InstallRunWideServices(scope);
  scope.MakeLazily<table::CardsFactory>();
  scope.Make<shop::CelebrationDtoUpdater>();
}

}  // namespace

void InstallBindings(Scope& scope) {
  InstallNetwork(scope);
  InstallPlayer(scope);
  InstallCatalogues(scope);
  InstallScenes(scope);
  InstallFeatures(scope);
}

}  // namespace zelmora::app::ProjectInstaller
