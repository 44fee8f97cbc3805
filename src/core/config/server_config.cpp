/*
 * Gives access to the server addresses in force and replaces the built-in ones while the program
 * runs.
 */
#include "core/config/server_config.h"

#include "core/config/settings.h"

namespace zelmora::core {

ServerConfig& ServerConfig::Instance() {
  return Settings::Current();
}

void ServerConfig::ReplaceSetting(QString baseUrl, QString gameCenterUrl) {
  // A custom address still wins: `BaseUrl()` returns this one only while `_customBaseUrl` is
  // empty.
  originalBaseUrl = std::move(baseUrl);
  originalGameCenterUrl = std::move(gameCenterUrl);
}

void ServerConfig::ReplaceSetting(QString baseUrl, QString gameCenterUrl, QString grendaxUrl) {
  ReplaceSetting(std::move(baseUrl), std::move(gameCenterUrl));
  originalGrendaxUrl = std::move(grendaxUrl);
}

}  // namespace zelmora::core
