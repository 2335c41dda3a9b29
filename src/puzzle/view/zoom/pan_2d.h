// Pans the board under a finger, lets it glide on, and pulls it back when it uncovers the view. In
// the space of the container's parent the view is the unzoomed board: a unit a cell, centred.
#pragma once

#include <deque>

#include "puzzle/view/common/size.h"
#include "puzzle/view/zoom/pan_and_zoom_input.h"

namespace tessary::puzzle {

class Pan2D final : public Component, public ISize {
 public:
  void SetSize(glm::ivec2 size) override;
  // Moves the board within the container, by a distance in the world.
  void OffsetContent(Vec2 offset);
  void Describe(Fields& f) override;

 private:
  void Update() override;
  void Follow(const Touch& touch);
  void Glide();
  void Forget();
  void MoveTarget(Vec2 worldDelta);
  Vec2 ReleaseVelocity() const;
  // How far the container, if it were there, would be from covering the view.
  Vec2 GetBoundsOffset(Vec2 position) const;

  RectTransform& Container() const { return _pannedContainer->GetTransform(); }
  Vec2 Position() const { return Vec2{Container().LocalPosition()}; }

  Handle<PanAndZoomInput> _input;
  Handle<SceneObject> _pannedContainer;
  Handle<SceneObject> _content;
  Handle<BoxCollider> _collider;
  int _maxPositions = 10;
  float _velocityDamping = 0.96f;
  float _outsideDamping = 0.96f;

  Vec2 _size{0};
  bool _touchActive = false;
  Vec2 _previousTouchPoint{0};
  Vec2 _targetPosition{0};
  std::deque<Vec2> _positions;  // Of the last frames, oldest first.
  Vec2 _velocity{0};            // A frame.
};

}  // namespace tessary::puzzle
