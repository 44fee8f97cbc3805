#pragma once

#include "platform/text/format.h"
#include "records/recovery_method.h"
#include "session/analytics/analytics_providers.h"

namespace zelmora::session {

/// Reports what the player does, under the names that the three outside services expect. No operation waits or fails.
class AnalyticsManager : public Owner {
 public:
  using RecoveryMethod = records::RecoveryMethod;
  /// Tells the backend the install's campaign; true when it was accepted.
  using CampaignReporter = std::function<Task<bool>(records::TrackerData)>;

  /// Starts the current device's services.
  explicit AnalyticsManager(CampaignReporter reportCampaign = {});

  void SendNormalEvent(const QString& eventName, std::optional<int> value = {});
  void OpenPage(const QString& pageType, int tabNumber);
  void OpenOverlayPage(const QString& pageType, int tabNumber);
  void OpenTutorialSettings();
  void OnTutorialComplete(int step);
  void LevelUp(int currentLevel);
  void InvitedFriends(const QString& position);
  /// Reports the install's campaign to the backend, unless that has accepted it before.
  void SetCampaignStatus();

  void ResourceChanged(const QString& currency, int oldCoins, int currentCoin, const QString& where, const QString& id);
  void SendNotEnoughCoinEvent(const QString& position, int id);
  void InventoryBought(const QString& inventoryType, int id);
  void InventoryEquipped(const QString& inventoryType, int id);
  void OnIAPSuccess(int price, const QString& id);

  void MatchStarts(const QString& roomId, int cost);
  void GameStarts(const QString& roomId, const QString& levelTitle, int leagueIndex);
  void LeaveGame(const QString& roomId, const QString& levelTitle, int leagueIndex);
  void EndGame(const QString& roomId, bool isWin, const QString& levelTitle, int leagueIndex);
  void OnMatchCounter(bool casual, int count);

  void ShowChatAction(const QString& key) { SendChat(u"Action"_s, key); }
  void ShowChatOption(const QString& key) { SendChat(u"Option"_s, key); }
  void ChatOptionSelected(const QString& key) { SendChat(u"Select"_s, key); }
  void ShowChatMessage(const QString& type) { SendChat(u"Show"_s, type); }

  void AccountLinkRequest(RecoveryMethod method) { SendAccount(u"Link_Request"_s, method); }
  void AccountLinkConfirmed(RecoveryMethod method) { SendAccount(u"Link_Confirmed"_s, method); }
  void AccountLinkNotConfirmed(RecoveryMethod method) { SendAccount(u"Link_Not_Confirmed"_s, method); }
  void AccountLinkVerified(RecoveryMethod method) { SendAccount(u"Link_Verified"_s, method); }
  void AccountLinkFailed(RecoveryMethod method) { SendAccount(u"Link_Failed"_s, method); }
  void AccountRecoverRequest(RecoveryMethod method) { SendAccount(u"Recover_Request"_s, method); }
  void AccountRecoverConfirmed(RecoveryMethod method) { SendAccount(u"Recover_Confirmed"_s, method); }
  void AccountRecoverNotConfirmed(RecoveryMethod method) { SendAccount(u"Recover_Not_Confirmed"_s, method); }
  void AccountRecoverVerified(RecoveryMethod method) { SendAccount(u"Recover_Verified"_s, method); }
  void AccountRecoverFailed(RecoveryMethod method) { SendAccount(u"Recover_Failed"_s, method); }

 private:
  /// Sends one event under both of its names: as a path to game analytics, flat to the cloud service.
  void Send(QStringView path, QStringView flat, const FormatArgs& args, std::optional<int> value = {});
  void SendChat(const QString& action, const QString& key);
  void SendAccount(const QString& step, RecoveryMethod method);
  Task<> SendCampaignStatusToServer(records::TrackerData tracker);

  EventAnalyticsProvider _events;
  CloudAnalyticsProvider _cloud;
  AttributionProvider _attribution;
  CampaignReporter _reportCampaign;
};
using IAnalyticsManager = AnalyticsManager;

}  // namespace zelmora::session
