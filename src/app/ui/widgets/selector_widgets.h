// Widgets that choose by a value. Each lists its cases as `<Case Value="Gold" .../>`.
#pragma once

#include <memory>
#include <vector>

#include "app/ui/widgets/control_widgets.h"
#include "framework/quenby/utilities/authored_values.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"

namespace tessary::widgets {

using ObjectList = std::vector<Handle<SceneObject>>;

// Shows the objects of the last matching case, or else the default ones, and hides all others that
// it names.
class ObjectSelector final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct ObjectSelection {
    std::string DataValue;
    ObjectList Objects;

    void Describe(Fields& f) { f("Value", DataValue)("Objects", Objects); }
  };

  void DidAwake() override;
  void Select(const std::string& value) override;

  std::vector<ObjectSelection> _objectSelections;
  ObjectList _defaultObjects;
};

// The same by the time left until "Time": the case with the shortest span that is not below it.
class TimeObjectSelector final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  struct ObjectSelection {
    quenby::SerializableTimeSpan AfterTimeRemaining;
    ObjectList Objects;

    TimeSpan Threshold() const { return AfterTimeRemaining.Value(); }
    void Describe(Fields& f) { f("AfterTimeRemaining", AfterTimeRemaining)("Objects", Objects); }
  };

  void SetupPorts(PortBuilder& ports) override {
    _time = ports.CreateInput<DateTimeOffset>("Time");
  }
  void OnInputsChanged(bool /*isInitialChange*/) override { Refresh(); }
  void DidAwake() override;
  void DidOnEnable() override;
  void OnDisable() override { _ticks.Cancel(); }
  void Refresh();
  void Apply(const ObjectList& objects);

  std::vector<ObjectSelection> _objectSelections;
  ObjectList _defaultObjects;

  Input<DateTimeOffset> _time;
  const ObjectList* _currentSelection = nullptr;
  Subscription _ticks;
};

// Like ObjectSelector, but enables buttons.
class ButtonEnabler final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct ButtonSelection {
    std::string DataValue;
    std::vector<Handle<Button>> Buttons;

    void Describe(Fields& f) { f("Value", DataValue)("Buttons", Buttons); }
  };

  void DidAwake() override { Apply(_defaultButtons); }
  void Select(const std::string& value) override;
  void Apply(const std::vector<Handle<Button>>& buttons);

  std::vector<ButtonSelection> _buttonSelections;
  std::vector<Handle<Button>> _defaultButtons;
};

// The last matching case wins.
class ColorSelector final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct ColorSelection {
    std::string DataValue;
    tessary::Color Color;

    void Describe(Fields& f) { f("Value", DataValue)("Color", Color); }
  };

  void Select(const std::string& value) override;

  std::vector<Handle<Graphic>> _targetGraphics;
  std::vector<ColorSelection> _colorSelections;
  Color _defaultColor;
};

// The first matching case wins.
class SpriteSelector final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct SpriteSelection {
    std::string DataValue;
    tessary::Sprite Sprite;

    void Describe(Fields& f) { f("Value", DataValue)("Sprite", Sprite); }
  };

  void Select(const std::string& value) override;

  std::vector<SpriteSelection> _spriteSelections;
  Handle<tessary::Image> _targetImage;
  Sprite _defaultSprite;
};

// A group has its case's alpha while that matches, and is opaque otherwise.
class CanvasGroupFadeSelector final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct FadeSelection {
    std::string DataValue;
    Handle<CanvasGroup> Group;
    float Alpha = 0;

    void Describe(Fields& f) { f("Value", DataValue)("CanvasGroup", Group)("Alpha", Alpha); }
  };

  void Select(const std::string& value) override;

  std::vector<FadeSelection> _fadeSelections;
};

// Runs the first case that matches. One without a value matches everything.
class ExecuteActionsOnChange final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct ActionWrapper {
    std::string DataValue;
    ActionList Actions;

    void Describe(Fields& f) { f("Value", DataValue)("Actions", Actions); }
  };

  void Select(const std::string& value) override;
  ActionList Actions() const override;

  std::vector<ActionWrapper> _actions;
};

// The same, but raises an event.
class SendEventOnChange final : public SelectorWidget {
 public:
  void Describe(Fields& f) override;

 private:
  struct EventSelection {
    std::string DataValue;
    std::shared_ptr<quenby::UIEvent> Event;

    void Describe(Fields& f) { f("Value", DataValue)("Event", Event); }
  };

  void Select(const std::string& value) override;

  std::vector<EventSelection> _eventSelections;
};

}  // namespace tessary::widgets
