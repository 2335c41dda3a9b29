/*
 * Supplies a graph action that branches on a wired bool and one that reports a button press to
 * tracking. The second puts the badge's state into the element's name and turns a tracking
 * exception into a failure report, so the graph carries on.
 */
#include "app/ui/widgets/common_actions.h"

#include <fmt/format.h>

#include "app/ui/common/report_failure.h"
#include "framework/quenby/utilities/scene_object_paths.h"
#include "tracking/events/tracking_api.h"

namespace tessary {
namespace {

constexpr char kNotificationSuffix[] = "_notification";

// Gives the failure report a place to look; a context without an object yields "null/".
std::string GetContextPath(const quenby::Context& context) {
  return (context.Object ? quenby::GetPath(*context.Object) : "null") + "/";
}

}  // namespace

void ConditionalAction::Describe(Fields& f) {
  ActionOf::Describe(f);
  f("Value", _value);
}

Task<ConditionalActionResult> ConditionalAction::Execute(quenby::Context) {
  co_return _value->GetValueAs<bool>() ? ConditionalActionResult::True
                                       : ConditionalActionResult::False;
}

void QuenbyButtonTracking::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("TrackingElement", _trackingElement)("TrackingScreen", _trackingScreen);
  f("TrackingValue", _trackingValue)("NotificationBadge", _notificationBadge);
}

Task<> QuenbyButtonTracking::Execute(quenby::Context context) {
  // A badge that is switched on under an inactive parent does not count as showing. With one
  // showing, "shop" is reported as "shop_notification".
  const bool hasBadge = _notificationBadge && _notificationBadge->IsActiveInHierarchy();
  const std::string element = _trackingElement + (hasBadge ? kNotificationSuffix : "");
  try {
    tracking::TrackingApi::Trackgui_interaction(
        {.GuiElement = element, .GuiScreen = _trackingScreen, .GuiValue = _trackingValue});
  } catch (const std::exception& failure) {
    // String0 is the element with its suffix already added, as it was passed to tracking.
    ReportFailure(
        fmt::format("QuenbyButtonTracking at path {}. String0={}, String1={}, String2={}: {}",
                    GetContextPath(context), element, _trackingScreen, _trackingValue,
                    failure.what()),
        this);
  }
  co_return;
}

}  // namespace tessary
