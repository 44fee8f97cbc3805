#pragma once

#include <QString>

namespace zelmora::menu {

namespace SendMailCrossPlatform {

/// Opens the device's mail client with a prepared message. Nothing happens when there is none.
void SendEmail(const QString& email, const QString& subject, const QString& body);

}  // namespace SendMailCrossPlatform

}  // namespace zelmora::menu
