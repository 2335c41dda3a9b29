// Runs the action that a tapped notification names. An action joins by being constructed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/notifications/notification_intents.h"
#include "platform/core/lifetime/owner.h"

namespace tessary::device {

class NotificationActionService;

class NotificationAction : public Owner {
 public:
  // The IntentType that selects it.
  virtual std::string_view Name() const = 0;
  virtual void Run(const std::string& intentJson) = 0;

 protected:
  explicit NotificationAction(NotificationActionService& service);
};

class NotificationActionService {
 public:
  void RegisterAction(NotificationAction& action) { _actions.emplace_back(action); }
  // Runs every action of that name, oldest first.
  void TryRunAction(const NotificationIntentData& intent, const std::string& intentJson) const;

 private:
  std::vector<Handle<NotificationAction>> _actions;
};

}  // namespace tessary::device
