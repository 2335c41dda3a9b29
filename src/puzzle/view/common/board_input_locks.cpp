/*
 * Keeps the set of names that hold the input and switches footer and dragging by it. Each new name
 * switches them off, and the release that empties the set starts a wait for the pointer to lift.
 */
#include "puzzle/view/common/board_input_locks.h"

#include "platform/core/async/waits.h"
#include "platform/engine/input/input.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/drag/drag_controller.h"
#include "puzzle/view/footer/footer_controller.h"

namespace tessary::puzzle {

void BoardInputLocks::SetLocked(std::string_view name, bool locked, bool zoomOut) {
  // Locking a name twice, or releasing one that holds nothing, changes nothing and stops here.
  const bool changed =
      locked ? _holders.emplace(name).second : _holders.erase(std::string(name)) > 0;
  if (!changed) return;
  _board.LockZoom(locked, name, zoomOut, zoomOut);
  if (locked) return SetInputActive(false);
  if (_holders.empty()) FreeOnceLifted().Forget();
}

void BoardInputLocks::SetInputActive(bool active) {
  _footer.SetInputInteractable(active);
  _drag.SetActive(active);
}

Task<> BoardInputLocks::FreeOnceLifted() {
  while (Input::Current().PointerIsDown()) co_await NextFrame();
  // Another name may have locked the input during the wait, so the set is checked again.
  if (_holders.empty()) SetInputActive(true);
}

}  // namespace tessary::puzzle
