/*
 * Scales the pivot in two ways. ZoomIn and ZoomOut place it and run DoZoom, which tweens under a
 * lock or jumps there at once. A pinch instead shifts a clamped target and closes on it step by
 * step, and Update raises a zoom left below the minimum while no lock is held.
 */
#include "puzzle/view/zoom/zoom_2d.h"

#include "puzzle/view/common/frame_pace.h"

namespace tessary::puzzle {

namespace {

constexpr std::string_view kZoomingZoomLock = "ZoomingZoomLock";
constexpr float kAtRest = 0.001f;

}  // namespace

Task<> Zoom2D::ZoomIn(Vec2 worldPoint) {
  SetZoomPivot(worldPoint);
  // The pivot's goal is where it already stands, so the chosen point stays put while the board
  // grows.
  return DoZoom(_max, Vec2{_pivot->GetTransform().LocalPosition()}, false);
}

Task<> Zoom2D::ZoomOut(bool instant) {
  // With the pivot on the content's own position, bringing it to zero also centres the board.
  SetZoomPivot(Vec2{_content->GetTransform().Position()});
  return DoZoom(_min, Vec2{0}, instant);
}

void Zoom2D::SetZoomPivot(Vec2 worldPoint) {
  RectTransform& pivot = _pivot->GetTransform();
  const Vec2 back = Vec2{pivot.Position()} - worldPoint;
  pivot.SetPosition(worldPoint);
  _pan2D->OffsetContent(back);
}

void Zoom2D::AddToZoomTarget(float delta) {
  _targetZoom = std::clamp(_targetZoom + delta, _elasticMin, _elasticMax);
}

void Zoom2D::ZoomTowardsTarget() { AddToZoom((_targetZoom - CurrentZoomLevel()) * EasingFactor()); }

float Zoom2D::GetOffset(float zoom) const {
  // With a range of 1 to 2, a zoom of 2.3 gives 0.3, one of 0.8 gives -0.2, and 1.5 gives 0.
  return std::clamp(zoom - std::clamp(zoom, _min, _max), -1.0f, 1.0f);
}

void Zoom2D::Describe(Fields& f) {
  f("ZoomLock", _zoomLock)("ZoomPivot", _pivot)("Content", _content)("Pan2D", _pan2D);
  f("Min", _min)("Max", _max)("ElasticMin", _elasticMin)("ElasticMax", _elasticMax);
  f("OutsideDamping", _outsideDamping)("Duration", _duration)("Ease", _ease);
}

// A board squeezed too small springs back; one stretched too large stays.
void Zoom2D::Update() {
  const float lack = _min - CurrentZoomLevel();
  if (lack <= 0 || _zoomLock->Locked()) return;
  AddToZoom(lack < kAtRest ? lack : lack * (1 - _outsideDamping));
}

Task<> Zoom2D::DoZoom(float zoom, Vec2 pivotPosition, bool instant) {
  _zooming.Kill();
  // An instant zoom releases the name here, since a tween killed halfway may have left it held.
  _zoomLock->SetInputLocked(!instant, kZoomingZoomLock);
  if (instant) {
    _pivot->GetTransform().SetLocalScale(zoom);
    _pivot->GetTransform().SetLocalPosition(pivotPosition);
    return Task<>::Resolved();
  }
  _zooming = Sequence(this)
                 .Append(Tween::Scale(_pivot, zoom, _duration).With(_ease))
                 .Join(Tween::LocalMove(_pivot, pivotPosition, _duration).With(_ease))
                 .OnComplete(*this, [this] { _zoomLock->SetInputLocked(false, kZoomingZoomLock); });
  return _zooming.Finished();
}

}  // namespace tessary::puzzle
