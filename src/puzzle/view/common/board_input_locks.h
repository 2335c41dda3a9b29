// Lets an introduction or an overlay switch off the footer, the dragging and the zoom under a name.
// They come back only when every name has let go, and the footer and the dragging only once no
// finger is down: the press that ends an introduction must not reach a button under it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/async/task.h"

namespace tessary::puzzle {

class BoardController;
class DragController;
class FooterController;

class BoardInputLocks final : public Owner {
 public:
  BoardInputLocks(FooterController& footer, DragController& drag, BoardController& board)
      : _footer(footer), _drag(drag), _board(board) {}

  // With `zoomOut`, locking also shows the whole board at once.
  void SetLocked(std::string_view name, bool locked, bool zoomOut);

 private:
  void SetInputActive(bool active);
  Task<> FreeOnceLifted();

  FooterController& _footer;
  DragController& _drag;
  BoardController& _board;
  std::set<std::string, std::less<>> _holders;
};

}  // namespace tessary::puzzle
