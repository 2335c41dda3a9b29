// Navigation from graphs and UI events. Each starts its request and does not wait for the
// transition, so a graph goes on at once.
#pragma once

#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/navigation/screen_identity.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "framework/quenby/ports/value_component.h"

namespace tessary::quenby {

// An action about one screen.
class ScreenAction : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  const ScreenIdentity* TargetScreen() const { return _screen.get(); }

 private:
  std::shared_ptr<ScreenIdentity> _screen;
};

class SwitchScreenAction final : public ScreenAction {
  Task<> Execute(Context context) override;
};

// Its screen is the one to go back from.
class GoBackToPreviousScreenAction final : public ScreenAction {
  Task<> Execute(Context context) override;
};

// For the layer actions the screen is optional: without one they work on the current screen.
class RemoveScreenLayerAction final : public ScreenAction {
  Task<> Execute(Context context) override;
};

class AddScreenLayerAction : public ScreenAction {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) final;
  virtual ModelPtr GetModel() const { return nullptr; }

  Handle<ScreenLayer> _layer;
};

class AddScreenLayerWithModelAction final : public AddScreenLayerAction {
 public:
  void Describe(Fields& f) override;

 private:
  ModelPtr GetModel() const override { return _model->GetValueAs<ModelPtr>(); }

  Handle<ValueComponent> _model;
};

// Shows a layer over the current screen whenever its event is raised.
class ShowScreenLayer final : public UIEventListener {
 public:
  void OnEventRaised() override;
  void Describe(Fields& f) override;

 private:
  Handle<ScreenLayer> _screenLayer;
};

// Removes the current screen's top layer whenever its event is raised.
class HideScreenLayer final : public UIEventListener {
 public:
  void OnEventRaised() override;
};

}  // namespace tessary::quenby
