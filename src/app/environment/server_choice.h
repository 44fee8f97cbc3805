#pragma once

#include "core/config/server_config.h"

namespace zelmora::app {

/// The addresses that were chosen last, as they are stored.
struct SavedServerConfig {
  QString BaseUrl;
  QString GameCenterUrl;
  QString GrendaxUrl;
};
ZELMORA_RECORD(SavedServerConfig, BaseUrl, GameCenterUrl, GrendaxUrl);

enum class AccountChoice { OfThisDevice, New };

/// Points the run at one of the development environments.
namespace ServerChoice {

/// A new account first deletes everything stored; the choice itself is saved afterwards, and so survives.
void Choose(const core::ServerConfig& environment, AccountChoice account);
/// Goes on with the environment chosen last, or with dev when there is no complete record of one.
void KeepSaved();
/// The local environment, with its backend on the given host.
core::ServerConfig Local(const QString& host);

}  // namespace ServerChoice

}  // namespace zelmora::app
