/*
 * Turns what the player does into event names and hands them to three services. Most methods give
 * `Send` two templates and one argument list, and it reports a colon-separated path to game
 * analytics and a flat name to the cloud service. Attribution events use tokens from the settings
 * instead of names. The campaign goes the other way: attribution delivers tracker data, which goes
 * to the backend reporter, and a stored preference ends the reports once one is accepted.
 */
#include "session/analytics/analytics_manager.h"

#include "core/config/settings.h"
#include "core/prefs/prefs.h"
#include "platform/device/device.h"

namespace zelmora::session {

AnalyticsManager::AnalyticsManager(CampaignReporter reportCampaign)
    : _events(Device::Current().GameAnalytics()),
      _cloud(Device::Current().Cloud()),
      _attribution(Device::Current().Attribution(), core::Settings::Current().attributionId),
      _reportCampaign(std::move(reportCampaign)) {}

void AnalyticsManager::SendNormalEvent(const QString& eventName, std::optional<int> value) {
  Send(u"{0}", u"{0}", {eventName}, value);
}

void AnalyticsManager::OpenPage(const QString& pageType, int tabNumber) {
  Send(u"ShowPage:Normal:{0}:{1}", u"ShowPage_Normal_{0}_{1}", {pageType, tabNumber});
}

void AnalyticsManager::OpenOverlayPage(const QString& pageType, int tabNumber) {
  Send(u"ShowPage:Overlay:{0}:{1}", u"ShowPage_Overlay_{0}_{1}", {pageType, tabNumber});
}

void AnalyticsManager::OpenTutorialSettings() {
  _cloud.DesignEvent(u"tutorial_burger_button"_s);
}

void AnalyticsManager::OnTutorialComplete(int step) {
  _attribution.DesignEvent(core::Settings::Current().tutorialCompleteToken, step);
}

void AnalyticsManager::LevelUp(int currentLevel) {
  Send(u"Level_Up:Level_{0}", u"LevelUp_{0}", {currentLevel});
}

void AnalyticsManager::InvitedFriends(const QString& position) {
  Send(u"Invite_Friends:{0}", u"InviteFriends_{0}", {position});
}

void AnalyticsManager::SetCampaignStatus() {
  // The reporter defaults to empty, and calling an empty `std::function` throws, so it is checked
  // before any tracker data is requested.
  if (!_reportCampaign || core::Prefs::IsTavrinCampaignSetBefore.Get()) return;
  // The callback uses `this`, so it must not run after the manager is gone.
  _attribution.GetCampaignStatus(
      [this](records::TrackerData tracker) { SendCampaignStatusToServer(std::move(tracker)).IgnoreFailure(); });
}

void AnalyticsManager::ResourceChanged(const QString& currency, int oldCoins, int currentCoin, const QString& where,
                                       const QString& id) {
  _events.ResourceEvent(currency, oldCoins, currentCoin, where, id);
}

void AnalyticsManager::SendNotEnoughCoinEvent(const QString& position, int id) {
  // With "Shop" and 7 the path is `Not_Enough_Coin:Shop:Shop_7`; the flat name has no
  // placeholders, so the cloud event carries neither.
  Send(u"Not_Enough_Coin:{0}:{0}_{1}", u"Not_Enough_Coin", {position, id});
}

void AnalyticsManager::InventoryBought(const QString& inventoryType, int id) {
  Send(u"Inventory_Item_Bought:{0}:{0}_{1}", u"Inventory_Item_Bought_{0}_{1}", {inventoryType, id});
}

void AnalyticsManager::InventoryEquipped(const QString& inventoryType, int id) {
  Send(u"Inventory_Item_Equipped:{0}:{0}_{1}", u"Inventory_Item_Equipped_{0}_{1}", {inventoryType, id});
}

void AnalyticsManager::OnIAPSuccess(int price, const QString& /*id*/) {
  _attribution.DesignRevenuEvent(core::Settings::Current().purchaseToken, price);
}

void AnalyticsManager::MatchStarts(const QString& roomId, int cost) {
  Send(u"Start_Match:Room_{0}", u"Start_Match_Room{0}", {roomId}, cost);
}

void AnalyticsManager::GameStarts(const QString& roomId, const QString& levelTitle, int leagueIndex) {
  Send(u"Start_Game:Room_{0}:Level_{1}:League_{2}", u"Start_Match_Room{0}_Level{1}_League{2}",
       {roomId, levelTitle, leagueIndex});
}

void AnalyticsManager::LeaveGame(const QString& roomId, const QString& levelTitle, int leagueIndex) {
  Send(u"Leave_Game:Room_{0}:Level_{1}:League_{2}", u"LeaveGame_Room{0}_Level{1}_League{2}",
       {roomId, levelTitle, leagueIndex});
}

void AnalyticsManager::EndGame(const QString& roomId, bool isWin, const QString& levelTitle, int leagueIndex) {
  Send(u"End_Game:Room_{0}:{1}:Level_{2}:League_{3}", u"EndGame_Room{0}_{1}_Level{2}_League{3}",
       {roomId, isWin ? u"Win"_s : u"Lose"_s, levelTitle, leagueIndex});
}

void AnalyticsManager::OnMatchCounter(bool casual, int count) {
  const auto& settings = core::Settings::Current();
  // The token tells the two kinds of match apart, while the count travels as the event's value.
  _attribution.DesignEvent(casual ? settings.casualMatchToken : settings.otherMatchToken, count);
}

// Both templates index the same `args`, so reordering a caller's list means renumbering both; a
// template may repeat or skip an index.
void AnalyticsManager::Send(QStringView path, QStringView flat, const FormatArgs& args, std::optional<int> value) {
  _events.DesignEvent(FormatWith(path, args), value);
  _cloud.DesignEvent(FormatWith(flat, args), value);
}

void AnalyticsManager::SendChat(const QString& action, const QString& key) {
  Send(u"Chat:{0}:{1}", u"Chat_{0}_{1}", {action, key});
}

void AnalyticsManager::SendAccount(const QString& step, RecoveryMethod method) {
  // The copy is needed because `remove` edits in place: `Link_Request` stays whole in the path but
  // becomes `LinkRequest` in the flat name.
  Send(u"Account_{0}:{2}", u"Account{1}_{2}", {step, QString(step).remove(u'_'), method});
}

// Takes the tracker by value so that the coroutine owns it across the wait.
Task<> AnalyticsManager::SendCampaignStatusToServer(records::TrackerData tracker) {
  // The preference is set only after acceptance, so a refusal or failure leaves a later
  // `SetCampaignStatus` free to try again.
  if (co_await _reportCampaign(std::move(tracker))) core::Prefs::IsTavrinCampaignSetBefore.Set(true);
}

}  // namespace zelmora::session
