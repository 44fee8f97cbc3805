#include "platform/device/shell_services.h"

#include <QUrl>

#include "platform/log.h"
#include "platform/vocabulary.h"

namespace zelmora::platform {

bool OpenOutsideAddress(IUrlOpener& opener, const QString& url, QStringView storeScheme) {
  const QUrl address(url, QUrl::StrictMode);
  const QString scheme = address.scheme();
  const bool isWeb = scheme == u"https" && !address.host().isEmpty();
  const bool isStore = !storeScheme.isEmpty() && scheme.compare(storeScheme, Qt::CaseInsensitive) == 0;
  if (!address.isValid() || (!isWeb && !isStore)) {
    // The scheme alone: the rest of a server's address is of no use in a log, and may be long.
    qCWarning(EngineLog, "An address of the scheme \"%s\" from outside the game is not opened.",
              qUtf8Printable(scheme.left(32)));
    return false;
  }
  return opener.Open(url);
}

}  // namespace zelmora::platform
