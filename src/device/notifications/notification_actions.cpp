/*
 * Matches a tapped notification's IntentType against the registered actions and gives each match
 * the raw JSON.
 */
#include "device/notifications/notification_actions.h"

namespace tessary::device {

NotificationAction::NotificationAction(NotificationActionService& service) {
  service.RegisterAction(*this);
}

void NotificationActionService::TryRunAction(const NotificationIntentData& intent,
                                             const std::string& intentJson) const {
  if (intent.IntentType.empty()) return;
  // Loops over a copy, so an action that registers another during Run cannot invalidate the
  // iteration.
  for (const Handle<NotificationAction>& action : std::vector(_actions)) {
    if (action && action->Name() == intent.IntentType) action->Run(intentJson);
  }
}

}  // namespace tessary::device
