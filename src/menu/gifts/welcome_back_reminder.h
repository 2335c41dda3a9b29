// The notification that calls a player back once a gift is waiting. It lives in the root scope, as
// the player may leave from any scene.
#pragma once

#include "menu/gifts/welcome_back_setting.h"

namespace tessary::device {
class LocalNotificationsController;
}

namespace tessary::menu {

class WelcomeBackReminder final : public Owner {
 public:
  WelcomeBackReminder(const WelcomeBackSetting& setting,
                      device::LocalNotificationsController& notifications);

 private:
  void TryRegisterNotification();
  std::string GetWelcomeBackText() const;

  const WelcomeBackSetting& _setting;
  device::LocalNotificationsController& _notifications;
};

}  // namespace tessary::menu
