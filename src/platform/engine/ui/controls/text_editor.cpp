/*
 * Holds the text as whole code points, with the caret as an index from 0 to the length. A
 * selection is the span between the anchor and the caret, in either order. Typing and erasing keys
 * remove it first, and the other edits work at the caret alone.
 */
#include "platform/engine/ui/controls/text_editor.h"

#include <algorithm>

#include "platform/core/text/unicode.h"

namespace tessary {

std::string TextEditor::Text() const { return EncodeUtf8(_text); }

std::optional<std::pair<std::size_t, std::size_t>> TextEditor::Selection() const {
  if (!_anchor || *_anchor == _caret) return std::nullopt;
  return std::minmax(*_anchor, _caret);
}

void TextEditor::SetText(std::string_view text) {
  _text = DecodeUtf8(text);
  _caret = _text.size();
  _anchor.reset();
}

void TextEditor::MoveCaret(std::size_t position) {
  _caret = std::min(position, _text.size());
  _anchor.reset();
}

void TextEditor::SelectAll() {
  // On an empty text both ends are 0, which Selection reports as none.
  _anchor = 0;
  _caret = _text.size();
}

bool TextEditor::EraseSelection() {
  const auto selection = Selection();
  _anchor.reset();
  if (!selection) return false;
  _text.erase(selection->first, selection->second - selection->first);
  _caret = selection->first;
  return true;
}

void TextEditor::Insert(std::string_view text, std::size_t limit, bool keepsLineBreaks) {
  // Before the limit is checked, so the erased characters make room: with a limit of 5 and two of
  // five selected, "xyz" gets in as "xy".
  EraseSelection();
  for (const char32_t code : DecodeUtf8(text)) {
    if (limit > 0 && _text.size() >= limit) return;
    if (!IsControl(code) || (code == U'\n' && keepsLineBreaks)) _text.insert(_caret++, 1, code);
  }
}

void TextEditor::Press(Key key) {
  if (const auto selection = Selection()) {
    switch (key) {
      case Key::Backspace:
      case Key::Delete:
        EraseSelection();
        return;
      case Key::Left:
        // Left and Right go to the near end of the selection instead of moving one step from the
        // caret.
        return MoveCaret(selection->first);
      case Key::Right:
        return MoveCaret(selection->second);
      default:
        _anchor.reset();
        break;
    }
  }
  switch (key) {
    case Key::Backspace:
      if (_caret > 0) _text.erase(--_caret, 1);
      break;
    case Key::Delete:
      // At the end of the text this erases nothing, since a position equal to the length is
      // allowed.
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
    case Key::SelectAll:
      SelectAll();
      break;
    default:
      break;
  }
}

}  // namespace tessary
