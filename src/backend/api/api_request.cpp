#include "backend/api/api_request.h"

#include <QUrl>

namespace zelmora::backend {

QString ApiRequest::Url() const {
  FormatArgs segments;
  for (const auto& value : Values) {
    const auto text = value.ToString();
    // Encoding is no cure: "%2E" is a dot segment too.
    if (text == u"." || text == u"..") throw std::invalid_argument("The value cannot be sent in a path.");
    segments.emplace_back(QString::fromLatin1(QUrl::toPercentEncoding(text, "@+")));
  }
  return FormatWith(Path, segments);
}

}  // namespace zelmora::backend
