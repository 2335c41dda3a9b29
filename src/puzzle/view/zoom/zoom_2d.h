// Scales the board about a point of choice: the pivot is moved there, and the board within it is
// moved back.
#pragma once

#include "platform/engine/animation/tween.h"
#include "puzzle/view/zoom/pan_2d.h"

namespace tessary::puzzle {

class Zoom2D final : public Component {
 public:
  float CurrentZoomLevel() const { return _pivot->GetTransform().LocalScale().x; }
  float TargetZoom() const { return _targetZoom; }
  float MinZoom() const { return _min; }
  float MaxZoom() const { return _max; }

  // Touches are ignored until these end. A later one takes over from an earlier one.
  Task<> ZoomIn(Vec2 worldPoint);
  Task<> ZoomOut(bool instant);

  // For a pinch.
  void SetZoomPivot(Vec2 worldPoint);
  void AddToZoomTarget(float delta);
  void ZoomTowardsTarget();
  // How far a zoom level lies outside the range, up to 1, with its sign.
  float GetOffset(float zoom) const;

  void Describe(Fields& f) override;

 private:
  void Update() override;
  void AddToZoom(float delta) { _pivot->GetTransform().SetLocalScale(CurrentZoomLevel() + delta); }
  Task<> DoZoom(float zoom, Vec2 pivotPosition, bool instant);

  Handle<InputLock> _zoomLock;
  Handle<SceneObject> _pivot;
  Handle<SceneObject> _content;
  Handle<Pan2D> _pan2D;
  float _min = 1;
  float _max = 2;
  // How far a pinch may go.
  float _elasticMin = 0.9f;
  float _elasticMax = 2.2f;
  float _outsideDamping = 0.96f;
  Seconds _duration = 0.4s;
  Ease _ease = Ease::InOutCubic;

  float _targetZoom = 0;
  Tween _zooming;
};

}  // namespace tessary::puzzle
