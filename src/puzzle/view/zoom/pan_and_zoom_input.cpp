/*
 * Copies the engine's touches for the gestures, so that one can be added to the copy, and tests
 * what a screen point hits.
 */
#include "puzzle/view/zoom/pan_and_zoom_input.h"

#include "platform/engine/draw/screen.h"

namespace tessary::puzzle {

std::vector<Touch> PanAndZoomInput::GetTouches() const {
  if (Locked()) return {};
  const Input& input = Input::Current();
  std::vector<Touch> touches(input.Touches().begin(), input.Touches().end());
  // The frame of the press gives Began and later ones Moved. No Ended follows: the touch is just
  // absent.
  const bool wentDown = input.KeyWentDown(Key::Space);
  if (wentDown || input.KeyIsDown(Key::Space)) {
    touches.push_back({.Phase = wentDown ? TouchPhase::Began : TouchPhase::Moved,
                       .Position = Screen::Bounds().Center(),
                       .Synthetic = true});
  }
  return touches;
}

bool PanAndZoomInput::RayCast(Vec2 screenPoint) const {
  const auto hit = RaycastPastInterface(*_camera, screenPoint);
  return hit && hit->Collider->Object().IsWithin(_collider->Object());
}

}  // namespace tessary::puzzle
