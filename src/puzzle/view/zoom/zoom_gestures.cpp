/*
 * Turns touches into zooming. The pinch keeps the finger distance and zoom from its start, derives
 * the wanted zoom from them each frame, and steers Zoom2D's target towards it. The double tap
 * compares a lone new touch on the board with the one before, and if they are close in time and
 * place it zooms in or out and raises its event.
 */
#include "puzzle/view/zoom/zoom_gestures.h"

#include "platform/core/async/main_loop.h"

namespace tessary::puzzle {

namespace {

// Fingers nearer than this, in world units, give no measure to scale by.
constexpr float kLeastPinch = 0.01f;
constexpr float kZoomedIn = 1.05f;

// How much of a pinch gets through this far outside the zoom's range.
float GetOffsetElastico(float offset) { return 1 / (std::pow(5 * offset, 4.0f) + 1); }

}  // namespace

void PinchZoom2D::Update() {
  const std::vector<Touch> touches = _input->GetTouches();
  if (touches.size() < 2 ||
      !(_input->RayCast(touches[0].Position) || _input->RayCast(touches[1].Position))) {
    return _pinch.reset();
  }
  const Vec2 first = _input->ScreenPointToWorldPoint(touches[0].Position);
  const Vec2 second = _input->ScreenPointToWorldPoint(touches[1].Position);
  const float distance = glm::distance(first, second);
  if (touches[0].Phase == TouchPhase::Began || touches[1].Phase == TouchPhase::Began) {
    _pinch.reset();
  }

  // Fingers that came down under a lock or beside the board start their pinch here too.
  if (!_pinch) {
    // Leaves the pinch unstarted until the fingers part, as the distance becomes a divisor below.
    if (distance < kLeastPinch) return;
    _zoom2D->SetZoomPivot((first + second) / 2.0f);
    _pinch = Pinch{distance, _zoom2D->CurrentZoomLevel()};
    return;
  }
  // Fingers that started 2 apart at zoom 1 and are now 3 apart ask for 1.5.
  const float wanted = _pinch->StartZoom * distance / _pinch->StartTouchDistance;
  // Inside the range the target takes the wanted zoom whole. At 0.2 outside, the factor is 1 / (1
  // + 1), so it goes only half the way.
  _zoom2D->AddToZoomTarget(GetOffsetElastico(_zoom2D->GetOffset(wanted)) *
                           (wanted - _zoom2D->TargetZoom()));
  _zoom2D->ZoomTowardsTarget();
}

void DoubleTapToZoom2D::Describe(Fields& f) {
  f("Input", _input)("Zoom2D", _zoom2D);
  f("MaxTapDelay", _maxTapDelay)("MaxTapDistance", _maxTapDistance);
}

void DoubleTapToZoom2D::Update() {
  const std::vector<Touch> touches = _input->GetTouches();
  if (touches.size() != 1 || touches[0].Phase != TouchPhase::Began) return;
  const Vec2 position = touches[0].Position;
  if (!_input->RayCast(position)) return;

  const Seconds now = MainLoop::Current().RealTime();
  const bool isSecond = _lastTouchPosition && now - _lastTouchTime < _maxTapDelay &&
                        glm::distance(*_lastTouchPosition, position) < _maxTapDistance;
  _lastTouchPosition = position;
  _lastTouchTime = now;
  if (!isSecond) return;
  // A third quick tap then counts as a first one and does not toggle back.
  _lastTouchPosition.reset();
  ToggleZoom(_input->ScreenPointToWorldPoint(position));
  OnTapToZoom.Raise();
}

void DoubleTapToZoom2D::ToggleZoom(Vec2 worldPoint) {
  // At the default minimum of 1, a board at 1.03 still counts as zoomed out and is zoomed in.
  const bool isZoomedIn = _zoom2D->CurrentZoomLevel() > kZoomedIn * _zoom2D->MinZoom();
  (isZoomedIn ? _zoom2D->ZoomOut(false) : _zoom2D->ZoomIn(worldPoint)).Forget();
}

}  // namespace tessary::puzzle
