// A window on a larger child. The content follows a finger, glides on after a flick and springs
// back from beyond its ends. The view clips it, and pins it to the top or the left.
#pragma once

#include "platform/core/events/event.h"
#include "platform/engine/ui/events/pointer_handlers.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  Orientation Direction() const { return _direction; }
  // Unless it was named, the first active child; inactive ones may be templates for rows.
  RectTransform& Content() const { return _content->GetTransform(); }

  // How far the content is scrolled from its start, and how far it can be.
  float Offset() const;
  float MaxOffset() const;
  // A move that no finger makes leaves the list deaf for a moment (EventSystem::Unsettle), so that
  // a tap aimed at a row lands on that row or nowhere.
  void SetOffset(float offset);
  // The same from 0 (the top or the left) to 1.
  float Fraction() const;
  void SetFraction(float fraction);
  // Scrolls there smoothly, unless a finger interferes.
  void GlideTo(float offset);

  // In units of offset per second.
  float Velocity() const { return _velocity; }
  void StopMovement();
  bool IsDragging() const { return _drag.has_value(); }

  // At most once a frame, whatever moved the content.
  Event<> Scrolled;

  void Describe(Fields& f) override;

  void OnDragPossible(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  float ViewLength() const { return GetTransform().Size()[Index(_direction)]; }

 private:
  struct Drag {
    float StartOffset = 0;
    float StartFinger = 0;
  };

  float FingerOffset(const PointerEvent& event) const;
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  void MoveTo(float offset);
  void Coast(float seconds);
  void SpringTo(float target, float seconds);

  Handle<SceneObject> _content;
  Orientation _direction = Orientation::Vertical;
  bool _elastic = true;
  float _deceleration = 0.135f;  // The part of its speed that a flick keeps after a second.

  std::optional<Drag> _drag;
  std::optional<float> _glideTarget;
  bool _glidesByItself = false;
  float _velocity = 0;
  float _lastOffset = 0;
};

}  // namespace tessary
