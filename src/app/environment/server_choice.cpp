/*
 * Keeps the live server configuration and its stored copy in step. Both ways of choosing end in
 * `ChangeConfig`, which rewrites the shared `ServerConfig` and saves the same three addresses.
 */
#include "app/environment/server_choice.h"

#include "backend/login/user_info_handler.h"
#include "core/account/user_uuid.h"
#include "core/config/settings.h"
#include "core/prefs/prefs.h"

namespace zelmora::app::ServerChoice {
namespace {

const core::RecordPref<SavedServerConfig> SavedChoice{u"!Prod_CurrentSavedConfig"_s};

void ChangeConfig(const core::ServerConfig& environment) {
  // `KeepSaved` passes the shared instance itself, so its addresses are copied out before that
  // instance is rewritten.
  const SavedServerConfig chosen{environment.BaseUrl(), environment.GameCenterUrl(), environment.GrendaxUrl()};
  core::ServerConfig::Instance().ReplaceSetting(chosen.BaseUrl, chosen.GameCenterUrl, chosen.GrendaxUrl);
  SavedChoice.Set(chosen);
}

}  // namespace

void Choose(const core::ServerConfig& environment, AccountChoice account) {
  if (account == AccountChoice::New) {
    backend::UserInfoHandler::Instance().Clear();
    core::Prefs::DeleteAll();
    core::UserUUID::SetNewUser();
  } else {
    core::UserUUID::SetDefaultUser();
  }
  ChangeConfig(environment);
}

void KeepSaved() {
  const auto saved = SavedChoice.Get().value_or(SavedServerConfig());
  // One blank address is enough to drop the whole record, so saved addresses are not mixed with
  // those of dev.
  if (IsBlank(saved.BaseUrl) || IsBlank(saved.GameCenterUrl) || IsBlank(saved.GrendaxUrl)) {
    return ChangeConfig(core::Settings::Current().environments.dev);
  }
  core::ServerConfig::Instance().ReplaceSetting(saved.BaseUrl, saved.GameCenterUrl, saved.GrendaxUrl);
  ChangeConfig(core::ServerConfig::Instance());
}

core::ServerConfig Local(const QString& host) {
  // A copy, so the settings keep their own local entry.
  core::ServerConfig local = core::Settings::Current().environments.local;
  local.ReplaceSetting(u"http://"_s + host + u":5001/"_s, local.GameCenterUrl());
  return local;
}

}  // namespace zelmora::app::ServerChoice
