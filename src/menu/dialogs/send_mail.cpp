/*
 * Builds a mailto link and hands it to the device to open.
 */
#include "menu/dialogs/send_mail.h"

#include <QUrl>

#include "platform/device/device.h"
#include "platform/text/format.h"

namespace zelmora::menu {

void SendMailCrossPlatform::SendEmail(const QString& email, const QString& subject, const QString& body) {
  // Without escaping, an "&" in the subject or body would start another field of the link.
  const auto escaped = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
  Device::Current().Urls().Open(Format(u"mailto:{0}?subject={1}&body={2}", email, escaped(subject), escaped(body)));
}

}  // namespace zelmora::menu
