#pragma once

#include <QString>

#include "platform/json/describe.h"
#include "platform/vocabulary.h"

namespace zelmora::core {

/// The addresses of the servers. The built-in ones are those of the stand-in that `run.sh` starts.
struct ServerConfig {
  static inline const QString Loopback = u"http://127.0.0.1:5001/"_s;

  /// The configuration of this run.
  static ServerConfig& Instance();

  QString BaseUrl() const { return _customBaseUrl.isEmpty() ? originalBaseUrl : _customBaseUrl; }
  QString GameCenterUrl() const {
    return _customGameCenterUrl.isEmpty() ? originalGameCenterUrl : _customGameCenterUrl;
  }
  QString GrendaxUrl() const { return originalGrendaxUrl; }
  QString LingmereUrl() const { return originalLingmereUrl; }
  /// A room's address is this and its tracker id. The override does not apply.
  QString GetRoomUrl() const { return originalBaseUrl + u"core/ws/room/"_s; }

  void ReplaceSetting(QString baseUrl, QString gameCenterUrl);
  void ReplaceSetting(QString baseUrl, QString gameCenterUrl, QString grendaxUrl);

  /// The backend. It ends with "/", since paths are appended to it.
  QString originalBaseUrl = Loopback;
  /// The account service.
  QString originalGameCenterUrl = Loopback;
  /// The region gateway.
  QString originalGrendaxUrl = Loopback;
  /// The localization server.
  QString originalLingmereUrl = Loopback;
  QString _customBaseUrl;
  QString _customGameCenterUrl;
};
ZELMORA_RECORD(ServerConfig, originalBaseUrl, originalGameCenterUrl, originalGrendaxUrl, originalLingmereUrl,
               _customBaseUrl, _customGameCenterUrl);

}  // namespace zelmora::core
