/*
 * Switches the menu between main pages and overlays, and keeps the footer and header buttons in
 * step. Pages and overlays that do not exist yet are made from templates when GetPage or
 * GetOverlayPage is first asked for them. Everything is hidden before the next one opens. The
 * current page and tab stay recorded beneath an overlay, so closing the last overlay can lead back
 * to them.
 */
#include "menu/shell/pages_manager.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "menu/home/home_page.h"
#include "platform/scene/stage.h"
#include "ui/navigation/navigation_signals.h"
#include "ui/pages/descendants.h"

namespace zelmora::menu {

using ui::OverlayPageType;
using ui::PageType;

// The lists are filled before the base class completes, so whatever that starts already finds
// them. If two overlays share a type, the first is kept.
void PagesManager::componentComplete() {
  _pages = ui::DescendantsOf<ui::Page>(*this);
  _slots = ui::DescendantsOf<PageSlot>(*this);
  for (auto* overlay : ui::DescendantsOf<ui::OverlayPage>(*_overlayParent)) {
    _overlayPages.try_emplace(overlay->GetOverlayPageType(), overlay);
  }
  CommonBehaviour::componentComplete();
}

void PagesManager::Awake() {
  _mainMenuFooter->Select(_currentPageType, false);
  core::SignalManager::Get<ui::OnOpenPageSignal>().AddListener(this, &PagesManager::ShowPage);
  core::SignalManager::Get<ui::OnOpenOverlayPageSignal>().AddListener(this, &PagesManager::ShowOverlayPage);
}

void PagesManager::Initialize() {
  for (auto* page : _pages) page->SetDistance(width());
  ShowPage(PageType::Home, false);
}

// May build the page as a side effect; IsBuilt asks without building. Null means that the type has
// neither a page nor a slot, or that its template made another type.
ui::Page* PagesManager::GetPage(PageType type) {
  if (const auto page = std::ranges::find(_pages, type, &ui::Page::GetPageType); page != _pages.end()) return *page;
  const auto slot = std::ranges::find(_slots, type, &PageSlot::Page);
  if (slot == _slots.end()) return nullptr;
  auto* page = Build(**slot);
  if (page->GetPageType() == type) return page;
  qCWarning(core::GameLog, "The template %s is not the page of its slot.", qUtf8Printable(page->objectName()));
  return nullptr;
}

bool PagesManager::IsBuilt(PageType type) const {
  return std::ranges::find(_pages, type, &ui::Page::GetPageType) != _pages.end();
}

ui::Page* PagesManager::Build(PageSlot& slot) {
  // Only the list entry goes, so the page is not built twice; the slot item stays as the page's
  // parent.
  std::erase(_slots, &slot);
  auto* page = Instantiate<ui::Page>(slot.Source(), &slot);
  _pages.push_back(page);
  page->SetDistance(width());
  // It takes its place beside the page that shows, from where it slides in.
  page->Show(_currentPageType, false, 0, {});
  return page;
}

ui::OverlayPage* PagesManager::GetOverlayPage(OverlayPageType type) {
  if (const auto made = _overlayPages.find(type); made != _overlayPages.end()) return made->second;
  // An enumerator Foo looks for the template "FooOverlay".
  const QString name = EnumName(type) + u"Overlay"_s;
  if (!Stage::Current().GetTemplates().Contains(name)) return nullptr;
  auto* overlay = Instantiate<ui::OverlayPage>(name, _overlayParent);
  return _overlayPages[type] = overlay;
}

bool PagesManager::IsOverlayOpen(OverlayPageType type) const {
  const auto made = _overlayPages.find(type);
  return made != _overlayPages.end() && made->second->IsActive();
}

// The page type stays Home beneath an overlay, so both tests are needed. Dialogs are not
// considered.
bool PagesManager::IsHomeBare() const {
  const bool overlaid = std::ranges::any_of(_overlayPages, [](const auto& entry) { return entry.second->IsActive(); });
  return _currentPageType == PageType::Home && !overlaid;
}

void PagesManager::HideAll() {
  for (auto* page : _pages) page->Hide();
  for (const auto& [type, overlay] : _overlayPages) overlay->Hide();
}

void PagesManager::ShowPage(PageType type, bool withAnimation, int tabNumber, ui::IPageData pageData) {
  // Building adds to _pages, so it has to happen before the loops over that list. An unavailable
  // page leaves the screen as it is.
  if (!GetPage(type)) return;
  _mainMenuFooter->Active();
  HideAll();
  _currentPageType = type;
  _currentTabNumber = tabNumber;
  for (auto* page : _pages) page->Show(type, withAnimation, tabNumber, pageData);
  UpdateBars(type, withAnimation);
}

void PagesManager::UpdateBars(PageType type, bool withAnimation) {
  const auto* home = qobject_cast<HomePage*>(GetPage(type));
  // The cast gives null for every page but home, so those get the back button.
  const bool isLanding = home && !HomePageStatePolicy::UsesOnlineHeader(home->CurrentState());
  _mainMenuFooter->Select(type, withAnimation);
  _headerSettingsButton->setVisible(isLanding);
  _headerBackButton->setVisible(!isLanding);
  _settingBurgerPopup->ClosePanel();
}

void PagesManager::ShowOverlayPage(OverlayPageType type, int tabNumber, ui::IPageData pageData,
                                   std::optional<OverlayPageType> returnTo, bool hideFooter) {
  auto* overlay = GetOverlayPage(type);
  if (!overlay) return;
  // Pushed only once the overlay is found, so a failed request leaves no entry to return to.
  if (returnTo) _lastOverlayTypes.push_back(*returnTo);
  HideAll();
  // An overlay may close itself while it opens, so nothing may follow that.
  hideFooter ? _mainMenuFooter->Deactivate() : _mainMenuFooter->Active();
  _headerSettingsButton->setVisible(false);
  overlay->OpenTab(tabNumber, std::move(pageData));
}

void PagesManager::HideOverlayPages() {
  if (_lastOverlayTypes.empty()) return ShowPage(_currentPageType, true, _currentTabNumber);
  const OverlayPageType below = _lastOverlayTypes.back();
  _lastOverlayTypes.pop_back();
  // Passes no returnTo, or the overlay would be pushed again. With A and B stacked, successive
  // calls open B, then A, then the current page.
  ShowOverlayPage(below, 0, {}, std::nullopt, false);
}

void PagesManager::ShowOnlineTables() {
  auto* home = qobject_cast<HomePage*>(GetPage(PageType::Home));
  ShowTables(home && home->TryShowOnlineTables());
}

void PagesManager::ShowSinglePlayerTables() {
  auto* home = qobject_cast<HomePage*>(GetPage(PageType::Home));
  ShowTables(home && home->TryShowSinglePlayerTables());
}

void PagesManager::ShowTables(bool accepted) {
  // An accepted request implies that the home page exists, so the order of these tests guards the
  // dereference. If home is refused or hidden, a full ShowPage brings it up.
  if (!accepted || !GetPage(PageType::Home)->IsActive()) return ShowPage(PageType::Home, false);
  _mainMenuFooter->Active();
  // The home page may have changed its state without a page change, and that state decides between
  // the settings and back buttons.
  UpdateBars(PageType::Home, false);
}

}  // namespace zelmora::menu
