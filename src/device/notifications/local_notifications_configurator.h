// Registers the local notifications. The scope must bind INotificationService.
#pragma once

#include "device/notifications/local_notifications_controller.h"
#include "device/notifications/request_permissions.h"
#include "foundation/scopes/configurator.h"

namespace tessary::device {

// The API is bound by its interface because the controller's constructor asks for that; the others
// are registered as themselves. The scope also has to supply the motor events and common methods
// that the constructors take.
class LocalNotificationsConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override {
    builder.Register<LocalNotificationsApi>().As<ILocalNotificationsApi>();
    builder.Register<NotificationActionService>();
    builder.Register<LocalNotificationsController>();
    builder.Register<RequestPermissions>();
  }
};

}  // namespace tessary::device
