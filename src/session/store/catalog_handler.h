#pragma once

#include <memory>

#include "records/catalog.h"

/// The shop catalogue that is kept between runs.
namespace zelmora::session::CatalogHandler {

/// Null until one has been stored.
std::shared_ptr<records::CatalogPackageVM> CurrentCatalog();
void SetCurrentCatalog(std::shared_ptr<records::CatalogPackageVM> catalog);
/// 0 without a catalogue.
int GetCurrentCatalogVersion();

/// Fills each item's `view_object` from its text. An item whose text is broken is left without one.
void ParseItemViews(records::CatalogPackageVM& catalog);

}  // namespace zelmora::session::CatalogHandler
