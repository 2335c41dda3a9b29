// Something to tap. It shrinks a little under the finger.
#pragma once

#include "platform/engine/ui/controls/control.h"

namespace tessary {

class Button : public Control {
 public:
  bool IsPressed() const { return _isDown && _isOver; }

  Event<> Clicked;

  void Describe(Fields& f) override;

  void OnPointerDown(const PointerEvent&) override { _isDown = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { _isDown = false; }
  void OnPointerEnter(const PointerEvent&) override { _isOver = true; }
  void OnPointerExit(const PointerEvent&) override { _isOver = false; }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  // A tap-only button, such as one that covers a screen to be scrolled, lets a press that has
  // travelled go without a click.
  bool TakesClick(const PointerEvent& event) const {
    return IsInteractable() && !(_tapOnly && event.HasTravelled);
  }

  bool _tapOnly = false;

  void OnDisable() override;
  void Update() override;

 private:
  void SetDepth(float depth);

  float _pressedScale = 0.95f;

  bool _isDown = false;
  bool _isOver = false;
  float _depth = 0;  // From 0, at rest, to 1.
  Vec2 _restScale{1};
};

}  // namespace tessary
