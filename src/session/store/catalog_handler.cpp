/*
 * Keeps the catalogue in one preference entry and decodes the view text of its items.
 */
#include "session/store/catalog_handler.h"

#include "core/prefs/prefs.h"

namespace zelmora::session::CatalogHandler {

std::shared_ptr<records::CatalogPackageVM> CurrentCatalog() {
  return core::Prefs::CatalogPackage.Get();
}

void SetCurrentCatalog(std::shared_ptr<records::CatalogPackageVM> catalog) {
  core::Prefs::CatalogPackage.Set(std::move(catalog));
}

int GetCurrentCatalogVersion() {
  const auto stored = CurrentCatalog();
  // Both the stored package and the catalogue inside it may be missing.
  return stored && stored->catalog ? stored->catalog->version : 0;
}

void ParseItemViews(records::CatalogPackageVM& catalog) {
  for (records::PackageDto& item : catalog.notCoinPackages) {
    // An item with empty text is skipped and keeps the view_object it already had.
    if (!item.view.isEmpty()) item.view_object = TryFromJson<records::PckageView>(item.view);
  }
}

}  // namespace zelmora::session::CatalogHandler
