/*
 * Registers a local notification whenever the notifications controller announces that it is about
 * to schedule them. The settings are read at that moment, not at construction.
 */
#include "menu/gifts/welcome_back_reminder.h"

#include "device/notifications/local_notifications_controller.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {

WelcomeBackReminder::WelcomeBackReminder(const WelcomeBackSetting& setting,
                                         device::LocalNotificationsController& notifications)
    : _setting(setting), _notifications(notifications) {
  notifications.OnWillScheduleNotifications.Subscribe(*this, [this] { TryRegisterNotification(); });
}

void WelcomeBackReminder::TryRegisterNotification() {
  if (!_setting.Settings().EnableLocalNotification) return;
  _notifications.RegisterLocalNotification(
      {.Key = "LocalNotification02",
       .Title = "Tessary",
       .Body = GetWelcomeBackText(),
       .TriggerTime = TimeSpan::FromHours(_setting.Settings().Hours),
       .Badge = 1});
}

std::string WelcomeBackReminder::GetWelcomeBackText() const {
  const std::string* translation = Terms::Current().Find(_setting.Settings().WelcomeBackTextKey);
  // A missing term and an empty translation both fall back to the plain text from the settings.
  return translation && !translation->empty() ? *translation : _setting.Settings().WelcomeBackText;
}

}  // namespace tessary::menu
