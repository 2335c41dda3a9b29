// Asks the player, during the splash, whether the game may send notifications.
#pragma once

#include "platform/services/notifications/notification_service.h"

namespace tessary::device {

class RequestPermissions final : public Owner {
 public:
  // The splash waits for the answer, so an unanswered question is withdrawn after this long.
  static constexpr Seconds kTimeLimit = 30s;

  explicit RequestPermissions(INotificationService& service) : _service(service) {}

  Task<> TryRequestPermissions();

 private:
  INotificationService& _service;
};

}  // namespace tessary::device
