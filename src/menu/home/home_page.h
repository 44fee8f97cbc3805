#pragma once

#include <QQuickItem>

#include "core/scenes/scene_manager.h"
#include "menu/home/home_page_state.h"
#include "menu/rooms/tables_ui_controller.h"
#include "menu/xp/xp_bar.h"
#include "platform/input/pointer_area.h"
#include "session/segments/player_segmentation_service.h"
#include "ui/pages/page.h"

namespace zelmora::menu {

/// The landing page: the XP bar, the shortcuts, and the rooms or the choice between online and single-player rooms.
class HomePage : public ui::Page {
  Q_OBJECT
  QML_ELEMENT
  /// Where the carousel of rooms goes. It is built from its template when rooms are first shown: a menu that opens on
  /// the choice between online and single-player rooms does not show it at its first frame.
  ZELMORA_REFERENCE(QQuickItem, carouselParent)
  ZELMORA_REFERENCE(zelmora::platform::PointerArea, swipeArea)
  ZELMORA_REFERENCE(QQuickItem, modeSelectorRoot)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, onlinePlayButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, singlePlayButton)
  ZELMORA_REFERENCE(QQuickItem, landingShortcutsRoot)
  ZELMORA_REFERENCE(QQuickItem, sideButtonsParent)
  ZELMORA_REFERENCE(QQuickItem, leaderboardButton)
  ZELMORA_REFERENCE(zelmora::menu::XPBar, xpBar)
  /// The running events have put their buttons among the shortcuts, or none is coming.
  ZELMORA_PROPERTY(bool, shortcutsSettled, ShortcutsSettled, false)
  /// The shortcuts whose coming is not known at the first frame stand at the row's end, where the row keeps room for
  /// them: the cup's when the sign-in's bucket says that it shows, then `eventButtonRoom` events' buttons. So the row
  /// is laid out once, with the lobby, and a room left unused only leaves a gap at its end.
  ZELMORA_PROPERTY(int, eventButtonRoom, EventButtonRoom, 0)
  ZELMORA_PROPERTY(bool, bucketRoom, BucketRoom, false)

 public:
  using Page::Page;

  [[nodiscard]] ui::PageType GetPageType() const override { return ui::PageType::Home; }
  void Show(ui::PageType currentPage, bool withAnimation, int tabNumber, ui::IPageData pageData) override;
  void Hide() override;

  /// False for a player without the choice of modes, or when there is no such room.
  bool TryShowOnlineTables() { return TryShowTables(core::SessionKind::Online, HomePageState::OnlineTables); }
  bool TryShowSinglePlayerTables() {
    return TryShowTables(core::SessionKind::SinglePlayer, HomePageState::SinglePlayerTables);
  }
  /// Follows a change of the player's level, trophies or prizes.
  void RefreshUserState();
  void SetLevel(const QString& levelText);
  /// The events' buttons are in the row, or none is coming.
  void SettleShortcuts() { SetShortcutsSettled(true); }

  [[nodiscard]] HomePageState CurrentState() const { return _state; }
  /// The row that holds the buttons of the running events.
  [[nodiscard]] QQuickItem* GetSideButtonParent() const { return _sideButtonsParent; }
  [[nodiscard]] XPBar& XpBar() const { return *_xpBar; }

 private:
  void Init(session::InitDataStore& initData, session::Wallet& wallet, core::SceneManager& sceneManager,
            session::IPlayerSegmentationService* segmentation);
  void Awake() override;
  void Start() override;
  [[nodiscard]] bool HasSinglePlayerMode() const;
  [[nodiscard]] std::vector<records::RoomsDTO> Rooms(core::SessionKind kind) const;
  void EnterLanding();
  void SetState(HomePageState state);
  bool SetTablesContent(core::SessionKind kind);
  bool TryShowTables(core::SessionKind kind, HomePageState state);
  void ReturnToPlayedMode();
  /// The carousel, built if it is not yet.
  TablesUIController& Carousel();
  void HandlePrizes();
  Task<> SettleShortcutsAtTheLatest();
  void OnPointerMoved(const PointerEvent& pointer);

  Injection _injection{this, &HomePage::Init};
  session::InitDataStore* _initData = nullptr;
  const session::Wallet* _wallet = nullptr;
  const core::SceneManager* _sceneManager = nullptr;
  const session::IPlayerSegmentationService* _segmentation = nullptr;
  TablesUIController* _carousel = nullptr;
  HomePageState _state = HomePageState::ModeSelector;
  /// This gesture has changed the table already.
  bool _isSwipeTaken = false;
};

}  // namespace zelmora::menu
