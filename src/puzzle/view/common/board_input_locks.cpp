#include "puzzle/view/common/board_input_locks.h"

#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/drag/drag_controller.h"
#include "puzzle/view/footer/footer_controller.h"

namespace tessary::puzzle {

void BoardInputLocks::SetLocked(std::string_view name, bool locked, bool zoomOut) {
  const bool changed =
      locked ? _holders.emplace(name).second : _holders.erase(std::string(name)) > 0;
  if (!changed) return;
  _footer.SetInputInteractable(_holders.empty());
  _drag.SetActive(_holders.empty());
  _board.LockZoom(locked, name, zoomOut, zoomOut);
}

}  // namespace tessary::puzzle
