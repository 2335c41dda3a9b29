// Small components that set something off when their object appears or their button is clicked.
#pragma once

#include "app/ui/common/ui_button.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/events/ui_event.h"

namespace tessary {

// Answers the clicks of a button: the one on its own object, unless another is named.
class ButtonListener : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() final;
  virtual void OnClick() = 0;

  Handle<UIButton> _button;
};

class ButtonClickTracking final : public ButtonListener {
 public:
  void Describe(Fields& f) override;

 private:
  void OnClick() override;

  std::string _trackingElement;
  std::string _trackingScreen;
  std::string _trackingValue;
  Handle<SceneObject> _notificationBadge;
};

// Runs the actions that are authored in its <Event>.
class UIButtonActionTrigger final : public ButtonListener {
 public:
  void Describe(Fields& f) override;

 private:
  void OnClick() override { quenby::FunctorUtils::ExecuteActions(_event, {Object()}).Forget(); }

  quenby::ActionList _event;
};

class TriggerUIEventWhenEnabled final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;

  std::vector<std::shared_ptr<quenby::UIEvent>> _uiEvents;
};

// Starts the default clip of its object's player at a random time, so that copies are out of step.
class RandomizeAnimationStartFrame final : public Component {
  void Start() override;
};

}  // namespace tessary
