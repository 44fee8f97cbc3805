#include "app/startup/catalog_updater.h"

#include "core/log/logger.h"
#include "platform/text/format.h"
#include "session/store/catalog_handler.h"

namespace zelmora::app {

namespace CatalogHandler = session::CatalogHandler;

void CatalogUpdater::HandleCatalog(records::GameInitDataVM& answer, realtime::ServerServices& calls,
                                   const QString& userId) {
  if (!answer.Catalog) answer.Catalog = CatalogHandler::CurrentCatalog();
  if (!answer.Catalog) answer.Catalog = std::make_shared<records::CatalogPackageVM>();
  CatalogHandler::ParseItemViews(*answer.Catalog);
  CatalogHandler::SetCurrentCatalog(answer.Catalog);
  FetchPackages(answer.Catalog, &calls, userId);
}

// In both failures the catalogue keeps the packages that it has.
Task<> CatalogUpdater::FetchPackages(std::shared_ptr<records::CatalogPackageVM> catalog,
                                     realtime::ServerServices* calls, QString userId) {
  try {
    auto packages = co_await calls->GetPackages(userId);
    if (packages.HasError() || !packages.Data) {
      core::Logger::LogError(u"GetPackages failed: "_s + packages.Error);
      co_return;
    }
    catalog->packages = std::move(*packages.Data);
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    core::Logger::LogError(Format(u"Exception while getting packages: {0}", failure.what()));
    co_return;
  }
  // A later sign-in may have stored a newer one meanwhile.
  if (CatalogHandler::CurrentCatalog() == catalog) CatalogHandler::SetCurrentCatalog(catalog);
}

}  // namespace zelmora::app
