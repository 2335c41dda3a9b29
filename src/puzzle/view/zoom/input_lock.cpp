/*
 * Takes and releases locks by name, zooming the board out first if asked.
 */
#include "puzzle/view/zoom/input_lock.h"

#include "puzzle/view/zoom/zoom_2d.h"

namespace tessary::puzzle {

void InputLock::SetInputLocked(bool locked, std::string_view lockedBy, bool shouldZoomOut,
                               bool zoomOutInstant) {
  if (!locked) {
    _locks.erase(std::string(lockedBy));
    return;
  }
  // ZoomOut calls back into SetInputLocked, but with shouldZoomOut false, so it goes no deeper.
  if (shouldZoomOut) _zoom2D->ZoomOut(zoomOutInstant);
  _locks.emplace(lockedBy);
}

void InputLock::Describe(Fields& f) { f("Zoom2D", _zoom2D); }

}  // namespace tessary::puzzle
