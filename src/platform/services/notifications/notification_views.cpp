/*
 * Two views driven by clicks. The prompt turns a click on one of its three buttons into an answer
 * that is read by polling, and the banner shows one notification and passes on a click on its
 * card. Neither closes itself.
 */
#include "platform/services/notifications/notification_views.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {

void NotificationPermissionPrompt::Describe(Fields& f) {
  f("Allow", _allow)("Deny", _deny)("Never", _never);
}

void NotificationPermissionPrompt::Awake() {
  // Each click overwrites _answer, so the last one before it is read counts.
  _allow->Clicked.Subscribe(*this, [this] { _answer = PermissionAnswer::Granted; });
  _deny->Clicked.Subscribe(*this, [this] { _answer = PermissionAnswer::Denied; });
  _never->Clicked.Subscribe(*this, [this] { _answer = PermissionAnswer::DeniedAndDontAskAgain; });
}

void NotificationBanner::Describe(Fields& f) { f("Card", _card)("Title", _title)("Body", _body); }

// Meant for one call per banner: each call subscribes to the card again, so after two a single
// click would raise Tapped twice.
void NotificationBanner::Show(int id, const DeviceNotification& notification) {
  _notificationId = id;
  _title->SetText(notification.Title);
  _body->SetText(notification.Text);
  _card->Clicked.Subscribe(*this, [this] { Tapped.Raise(); });
}

bool NotificationBanner::IsUnderPointer() const {
  const std::optional<glm::vec2>& hover = Input::Current().Hover;
  const SceneObject* hit = hover ? EventSystem::Current().HitTest(*hover) : nullptr;
  return hit && hit->IsWithin(Object());
}

}  // namespace tessary
