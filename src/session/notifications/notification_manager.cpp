/*
 * Keeps a set of local reminders scheduled while the player is away and withdraws them when the
 * player is back. The constructor prepares permission and channel, clears leftovers and then
 * subscribes to the stage. From there, losing the focus and quitting lead to SendNotifications,
 * and gaining the focus leads to ClearNotifications.
 */
#include "session/notifications/notification_manager.h"

#include "core/config/settings.h"
#include "core/time/time_handler.h"
#include "localization/game_localization.h"
#include "platform/device/device.h"
#include "platform/scene/stage.h"

namespace zelmora::session {
namespace {

constexpr auto DailyRewardKey = "Notification/DailyReward"_L1;
constexpr auto TableWaitingKey = "Notification/TableWaiting"_L1;
constexpr auto MissYouKey = "Notification/MissYou"_L1;

const QString NotificationID = u"Awesome_Channel"_s;
const QString PermissionID = u"android.permission.POST_NOTIFICATIONS"_s;

INotificationCenter& Center() {
  return Device::Current().Notifications();
}

}  // namespace

std::vector<NotificationModel> NotificationManager::DefaultModels() {
  // The delays convert to whole seconds, so three days are stored as 259,200.
  return {{DailyRewardKey, std::chrono::days(1)},
          {TableWaitingKey, std::chrono::days(3)},
          {MissYouKey, std::chrono::days(7)}};
}

NotificationManager::NotificationManager(std::vector<NotificationModel> models) : _models(std::move(models)) {
  if (!Center().HasPermission(PermissionID)) Center().RequestPermission(PermissionID);
  Center().RegisterChannel({.Id = NotificationID,
                            .Name = u"Routine Channel"_s,
                            .Description = u"Generic notifications"_s,
                            .Level = NotificationChannel::Importance::High,
                            .ShowsBadge = true,
                            .OnLockScreen = NotificationChannel::Visibility::Public});
  // Reminders scheduled by an earlier run may still be pending, and the player is back now.
  ClearNotifications();

  Stage& stage = Stage::Current();
  stage.FocusChanged.Subscribe(this, [this](bool focused) { focused ? ClearNotifications() : SendNotifications(); });
  stage.Quitting.Subscribe(this, &NotificationManager::SendNotifications);
}

void NotificationManager::ClearNotifications() {
  Center().CancelAll();
}

void NotificationManager::SendNotifications() {
  // Clearing first makes repeated calls harmless: losing the focus and then quitting leaves one
  // set of reminders, not two.
  ClearNotifications();
  for (const NotificationModel& model : _models) {
    // The text is translated at departure, so a later change of language does not reach a pending
    // reminder.
    Center().Schedule({.ChannelId = NotificationID,
                       .Title = core::Settings::Current().gameName,
                       .Text = localization::GameLocalization::Translate(model.LocalizedKey),
                       .SmallIcon = u"icon_0"_s,
                       .FireTime = (core::TimeHandler::UtcNow() + model.DelaySecond).ToUtcTime(),
                       .ShowsTimestamp = true});
  }
}

}  // namespace zelmora::session
