#include "platform/engine/ui/controls/text_editor.h"

#include <algorithm>

#include "platform/core/text/unicode.h"

namespace tessary {

std::string TextEditor::Text() const { return EncodeUtf8(_text); }

void TextEditor::SetText(std::string_view text) {
  _text = DecodeUtf8(text);
  _caret = _text.size();
}

void TextEditor::MoveCaret(std::size_t position) { _caret = std::min(position, _text.size()); }

void TextEditor::Insert(std::string_view text, std::size_t limit, bool keepsLineBreaks) {
  for (const char32_t code : DecodeUtf8(text)) {
    if (limit > 0 && _text.size() >= limit) return;
    if (!IsControl(code) || (code == U'\n' && keepsLineBreaks)) _text.insert(_caret++, 1, code);
  }
}

void TextEditor::Press(Key key) {
  switch (key) {
    case Key::Backspace:
      if (_caret > 0) _text.erase(--_caret, 1);
      break;
    case Key::Delete:
      _text.erase(_caret, 1);
      break;
    case Key::Left:
      if (_caret > 0) --_caret;
      break;
    case Key::Right:
      MoveCaret(_caret + 1);
      break;
    case Key::Home:
      _caret = 0;
      break;
    case Key::End:
      _caret = _text.size();
      break;
    default:
      break;
  }
}

}  // namespace tessary
