// The text and the caret of an input field, edited by whole code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/input/input_event.h"

namespace tessary {

class TextEditor {
 public:
  std::string Text() const;
  std::size_t Length() const { return _text.size(); }
  // How many code points stand before the caret.
  std::size_t Caret() const { return _caret; }

  // Puts the caret at the end.
  void SetText(std::string_view text);
  void MoveCaret(std::size_t position);
  // Inserts at the caret, without control characters, until the text has `limit` code points (0 is
  // no limit).
  void Insert(std::string_view text, std::size_t limit, bool keepsLineBreaks);
  void Press(Key key);

 private:
  std::u32string _text;
  std::size_t _caret = 0;
};

}  // namespace tessary
