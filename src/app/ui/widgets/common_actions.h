// Two actions that any screen's graph may use.
#pragma once

#include <string>

#include "framework/quenby/ports/value_component.h"

namespace tessary {

enum class ConditionalActionResult { False, True };
TESSARY_ENUM(ConditionalActionResult, False, True)

// Goes on in the branch <True> or <False>, by a wired bool.
class ConditionalAction final : public quenby::ControllerAction<ConditionalActionResult> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<ConditionalActionResult> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _value;
};

// Reports the press of a button. It never fails its graph.
class QuenbyButtonTracking final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  std::string _trackingElement;
  std::string _trackingScreen;
  std::string _trackingValue;
  Handle<SceneObject> _notificationBadge;  // While it shows, the element is reported with a suffix.
};

}  // namespace tessary
