// A field to type in. A tap gives it the keyboard; Enter, or a press anywhere else, takes that
// away. The label should fill a masked parent: it slides there to keep the caret in sight.
#pragma once

#include <string>

#include "platform/engine/input/input.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/controls/text_editor.h"

namespace tessary {

class TextInput final : public Control {
 public:
  std::string GetText() const { return _editor.Text(); }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  // Shows a dot for each character, as for a password.
  void SetMasked(bool masked);
  // Of what is typed; 0 is no limit.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }

  bool HasFocus() const { return _hasFocus; }
  void Focus();
  void Unfocus();

  Event<std::string> TextChanged;
  Event<std::string> Submitted;  // By Enter, before the focus goes.
  Event<bool> FocusChanged;

  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnDisable() override { Unfocus(); }
  void Update() override;

  void Type(const Keystroke& keystroke);
  void Show();
  // In the label's space, the middle of the gap before each character and after the last.
  std::vector<Vec2> CaretStops() const;
  void ShowCaret();
  void ShowSelection(const std::vector<Vec2>& stops);

  Handle<Text> _label;
  Handle<SceneObject> _placeholder;  // Active while there is no text.
  int _characterLimit = 0;
  bool _masked = false;
  bool _multiLine = false;

  TextEditor _editor;
  Handle<Graphic> _caret;
  Handle<Graphic> _selection;
  bool _hasFocus = false;
  Seconds _lastEditTime{0};
  Vec2 _slide{0};
};

}  // namespace tessary
