// What the desktop shows where a phone's own screens would appear.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/scene/component.h"
#include "platform/services/notifications/notification_service.h"

namespace tessary {

class Button;
class Text;

// Answer() is nullopt until a button is clicked, which tells "not decided yet" apart from Denied.
class NotificationPermissionPrompt final : public Component {
 public:
  static constexpr std::string_view kTemplate = "platform/NotificationPermissionPrompt";

  std::optional<PermissionAnswer> Answer() const { return _answer; }
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  // Awake dereferences the three buttons without a check, so they must be bound by then.
  Handle<Button> _allow;
  Handle<Button> _deny;
  Handle<Button> _never;
  std::optional<PermissionAnswer> _answer;
};

class NotificationBanner final : public Component {
 public:
  static constexpr std::string_view kTemplate = "platform/NotificationBanner";

  void Show(int id, const DeviceNotification& notification);
  int NotificationId() const { return _notificationId; }
  bool IsUnderPointer() const;
  void Describe(Fields& f) override;

  // Carries no id: a listener that needs it asks NotificationId().
  Event<> Tapped;

 private:
  Handle<Button> _card;
  Handle<Text> _title;
  Handle<Text> _body;
  // Stays 0 until Show has been called, so it names no notification before that.
  int _notificationId = 0;
};

}  // namespace tessary
