// Lets an introduction or an overlay switch off the footer, the dragging and the zoom under a name.
// They come back only when every name has let go.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tessary::puzzle {

class BoardController;
class DragController;
class FooterController;

class BoardInputLocks {
 public:
  BoardInputLocks(FooterController& footer, DragController& drag, BoardController& board)
      : _footer(footer), _drag(drag), _board(board) {}

  // With `zoomOut`, locking also shows the whole board at once.
  void SetLocked(std::string_view name, bool locked, bool zoomOut);

 private:
  FooterController& _footer;
  DragController& _drag;
  BoardController& _board;
  std::set<std::string, std::less<>> _holders;
};

}  // namespace tessary::puzzle
