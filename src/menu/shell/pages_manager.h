#pragma once

#include <map>
#include <vector>

#include <QQuickItem>

#include "menu/shell/main_menu_footer.h"
#include "menu/shell/page_slot.h"
#include "menu/shell/setting_burger_popup.h"
#include "ui/navigation/footer_button.h"
#include "ui/pages/overlay_page.h"
#include "ui/pages/page.h"

namespace zelmora::menu {

/// The menu's navigator. It shows one of the pages that lie inside it, or one overlay in their place, and keeps the
/// header's and the footer's buttons in step. A page in a `PageSlot` is built when it is first asked for. A request for
/// a page that does not exist is ignored.
class PagesManager : public core::CommonBehaviour, public ui::IPagesManager {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(QQuickItem, overlayParent)
  ZELMORA_REFERENCE(zelmora::menu::MainMenuFooter, mainMenuFooter)
  ZELMORA_REFERENCE(QQuickItem, headerBackButton)
  ZELMORA_REFERENCE(QQuickItem, headerSettingsButton)
  ZELMORA_REFERENCE(zelmora::menu::SettingBurgerPopup, settingBurgerPopup)

 public:
  using CommonBehaviour::CommonBehaviour;

  void ShowOverlayPage(ui::OverlayPageType type, int tabNumber = 0, ui::IPageData pageData = {},
                       std::optional<ui::OverlayPageType> returnTo = std::nullopt, bool hideFooter = true) override;
  void ShowPage(ui::PageType type, bool withAnimation = true, int tabNumber = 0, ui::IPageData pageData = {}) override;
  void ShowOnlineTables() override;
  void ShowSinglePlayerTables() override;
  void HideOverlayPages() override;
  void Initialize() override;
  [[nodiscard]] ui::OverlayPage* GetOverlayPage(ui::OverlayPageType type) override;
  [[nodiscard]] ui::Page* GetPage(ui::PageType type) override;

  /// Unlike `GetPage`, this builds no page.
  [[nodiscard]] bool IsBuilt(ui::PageType type) const;
  /// Unlike `GetOverlayPage`, this makes no overlay.
  [[nodiscard]] bool IsOverlayOpen(ui::OverlayPageType type) const;
  /// Whether the home page is shown with no overlay over it.
  [[nodiscard]] bool IsHomeBare() const override;

 private:
  void componentComplete() override;
  void Awake() override;
  void HideAll();
  void ShowTables(bool accepted);
  void UpdateBars(ui::PageType type, bool withAnimation);
  ui::Page* Build(PageSlot& slot);

  /// The pages that have been built.
  std::vector<ui::Page*> _pages;
  std::vector<PageSlot*> _slots;
  std::map<ui::OverlayPageType, ui::OverlayPage*> _overlayPages;
  ui::PageType _currentPageType = ui::PageType::Home;
  int _currentTabNumber = 0;
  /// The back-stack; its top is the last.
  std::vector<ui::OverlayPageType> _lastOverlayTypes;
};

}  // namespace zelmora::menu
