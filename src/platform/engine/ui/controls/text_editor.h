// The text and the caret of an input field, edited by whole code points.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/input/input_event.h"

namespace tessary {

class TextEditor {
 public:
  std::string Text() const;
  std::size_t Length() const { return _text.size(); }
  // How many code points stand before the caret.
  std::size_t Caret() const { return _caret; }
  // The first code point selected and the one after the last; none when nothing is.
  std::optional<std::pair<std::size_t, std::size_t>> Selection() const;

  // Puts the caret at the end.
  void SetText(std::string_view text);
  void MoveCaret(std::size_t position);
  void SelectAll();
  // Inserts at the caret, in place of what is selected, without control characters, until the text
  // has `limit` code points (0 is no limit).
  void Insert(std::string_view text, std::size_t limit, bool keepsLineBreaks);
  // An erasing key erases what is selected; a key that moves the caret ends the selection.
  void Press(Key key);

 private:
  // Erases what is selected; false if nothing was.
  bool EraseSelection();

  std::u32string _text;
  std::size_t _caret = 0;
  // The other end of the selection; the caret is one end.
  std::optional<std::size_t> _anchor;
};

}  // namespace tessary
