/*
 * Ties button clicks and the enabling or start of an object to an action. ButtonListener finds its
 * button and subscribes in Awake, and derived classes supply OnClick; their Describe calls the
 * base first, so that the button stays an authored field.
 */
#include "app/ui/common/trigger_components.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/assets/engine_fields.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

constexpr const char* kNotificationSuffix = "_notification";

}  // namespace

void ButtonListener::Describe(Fields& f) { f("Button", _button); }

void ButtonListener::Awake() {
  if (!_button) _button = RequireComponent<UIButton>();
  // Made in Awake, not at each enabling, so an OnClick that depends on being enabled tests that
  // itself, as SpeechBubbleButton does.
  _button->OnButtonClick.Subscribe(*this, &ButtonListener::OnClick);
}

void ButtonClickTracking::Describe(Fields& f) {
  ButtonListener::Describe(f);
  f("TrackingElement", _trackingElement)("TrackingScreen", _trackingScreen);
  f("TrackingValue", _trackingValue)("NotificationBadge", _notificationBadge);
}

void ButtonClickTracking::OnClick() {
  // The badge counts only if it is visible at the click; "shop" is then tracked as
  // "shop_notification".
  const bool notifies = _notificationBadge && _notificationBadge->IsActiveInHierarchy();
  tracking::TrackingApi::Trackgui_interaction(
      {.GuiElement = _trackingElement + (notifies ? kNotificationSuffix : ""),
       .GuiScreen = _trackingScreen,
       .GuiValue = _trackingValue});
}

void UIButtonActionTrigger::Describe(Fields& f) {
  ButtonListener::Describe(f);
  f("Event", _event);
}

void TriggerUIEventWhenEnabled::Describe(Fields& f) { f("UIEvents", _uiEvents); }

void TriggerUIEventWhenEnabled::OnEnable() {
  for (const auto& event : _uiEvents) event->Raise();
}

void RandomizeAnimationStartFrame::Start() {
  auto& player = RequireComponent<ClipPlayer>();
  if (!player.Clip) {
    return CDebug::LogError("Animation component has no default clip assigned.", this);
  }
  player.Play().Forget();
  // A 2 s clip with 0.25 drawn starts at 0.5 s, so that copies of one object do not move in step.
  player.Seek(player.Clip->Length() * Random::Shared().Range(0.0f, 1.0f));
}

}  // namespace tessary
