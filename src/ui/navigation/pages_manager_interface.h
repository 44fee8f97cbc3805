#pragma once

#include <optional>

#include "ui/navigation/page_type.h"

namespace zelmora::ui {

class OverlayPage;
class Page;

/// Moves between the menu's pages and overlay pages.
class IPagesManager {
 public:
  virtual ~IPagesManager() = default;

  virtual void ShowOverlayPage(OverlayPageType type, int tabNumber = 0, IPageData pageData = {},
                               std::optional<OverlayPageType> returnTo = std::nullopt, bool hideFooter = true) = 0;
  virtual void ShowPage(PageType type, bool withAnimation = true, int tabNumber = 0, IPageData pageData = {}) = 0;
  virtual void ShowOnlineTables() = 0;
  virtual void ShowSinglePlayerTables() = 0;
  /// Closes the open overlay.
  virtual void HideOverlayPages() = 0;
  virtual void Initialize() = 0;
  [[nodiscard]] virtual OverlayPage* GetOverlayPage(OverlayPageType type) = 0;
  [[nodiscard]] virtual Page* GetPage(PageType type) = 0;
  /// The lobby alone: the home page with no overlay page open over it.
  [[nodiscard]] virtual bool IsHomeBare() const = 0;
};

}  // namespace zelmora::ui
