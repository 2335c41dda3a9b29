/*
 * Feeds the keystrokes of a frame to a TextEditor while the field has the focus, and draws the
 * result through a label, a caret and a selection band. Changes to the text pass through Show,
 * which rewrites the label and then places the caret and the band from the label's laid-out
 * characters. The same stops turn a tap into a caret position. Both boxes are children of the
 * label, so they move along when it slides to keep the caret in view.
 */
#include "platform/engine/ui/controls/text_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/async/main_loop.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/box.h"
#include "platform/engine/draw/projection.h"
#include "platform/engine/input/clipboard.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 4;
constexpr Seconds kBlinkPeriod = 1s;
constexpr float kSelectionAlpha = 0.25f;

}  // namespace

void TextInput::SetText(const std::string& text) {
  if (text == GetText()) return;
  SetTextWithoutNotify(text);
  TextChanged.Raise(text);
}

void TextInput::SetTextWithoutNotify(const std::string& text) {
  if (text == GetText()) return;
  _editor.SetText(text);
  Show();
}

void TextInput::SetMasked(bool masked) {
  _masked = masked;
  Show();
}

void TextInput::Focus() {
  if (_hasFocus || !IsActiveAndEnabled() || !IsInteractable()) return;
  // The other fields let go first, so their FocusChanged(false) comes before this one's true.
  for (TextInput* other : World::Current().FindComponents<TextInput>()) other->Unfocus();
  _hasFocus = true;
  Show();
  FocusChanged.Raise(true);
}

void TextInput::Unfocus() {
  // The flag is cleared before the event is raised, so a listener that calls this again changes
  // nothing.
  if (!std::exchange(_hasFocus, false)) return;
  Show();
  FocusChanged.Raise(false);
}

void TextInput::Describe(Fields& f) {
  Control::Describe(f);
  f("Label", _label)("Placeholder", _placeholder);
  f("CharacterLimit", _characterLimit)("Masked", _masked)("MultiLine", _multiLine);
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  const Vec2 point = ScreenToLocalPoint(_label->Object(), event.Position);
  const auto stops = CaretStops();
  // Picks the nearest line first, then the nearest gap on it; rounding lets small differences in
  // height count as the same line. For a tap at (52, 3), the stops (40, 0) and (60, 0) give (3,
  // 12) and (3, 8), so the second wins. There is at least one stop, so the result can be used as
  // an index.
  const auto nearest = std::ranges::min_element(stops, {}, [point](Vec2 stop) {
    return std::pair(std::round(std::abs(stop.y - point.y)), std::abs(stop.x - point.x));
  });
  _editor.MoveCaret(nearest - stops.begin());
  Focus();
  // Focus does nothing for a field that already has it, so the moved caret is shown here.
  Show();
}

void TextInput::Awake() {
  Control::Awake();
  _label->SetRich(false);
  _label->SetWrap(_multiLine);
  _label->SetOverflow(TextOverflow::Spill);
  _label->SetAlign(TextAlign::Left);
  _label->SetVerticalAlign(_multiLine ? VerticalAlign::Top : VerticalAlign::Middle);

  // A clone of a live field brings its caret along.
  SceneObject* caret = _label->Object().Find("Caret");
  if (!caret) caret = &SceneObject::Create("Caret", &_label->Object());
  _caret = caret->GetOrAddComponent<Box>();
  _caret->SetColor(_label->GetColor());
  caret->GetTransform().SetSize({kCaretWidth, _label->FontSize()});
  SceneObject* selection = _label->Object().Find("Selection");
  if (!selection) selection = &SceneObject::Create("Selection", &_label->Object());
  _selection = selection->GetOrAddComponent<Box>();
  _selection->SetColor(_label->GetColor().WithAlpha(kSelectionAlpha));
  _selection->SetRaycastTarget(false);

  // A press on nothing or outside this object ends the focus. One on its own children does not.
  EventSystem::Current().Pressed.Subscribe(*this, [this](SceneObject* hit) {
    if (!hit || !hit->IsWithin(Object())) Unfocus();
  });
  // Comes last, because Show needs the caret and the band made above.
  Show();
}

void TextInput::Update() {
  if (!_hasFocus) return;
  // The field may have been switched off while it had the focus.
  if (!IsInteractable()) return Unfocus();
  for (const Keystroke& keystroke : Input::Current().Keystrokes()) {
    // An earlier keystroke of the same frame, such as Enter, may have ended the focus; those after
    // it are dropped.
    if (_hasFocus) Type(keystroke);
  }
  // A submitted text may have rebuilt the screen that held this field, caret and all.
  if (!IsDestroyed()) ShowCaret();
}

void TextInput::Type(const Keystroke& keystroke) {
  const std::string before = GetText();
  const auto insert = [this](std::string_view text) {
    // A negative limit counts as 0, which is no limit.
    _editor.Insert(text, std::max(0, _characterLimit), _multiLine);
  };

  if (const auto* text = std::get_if<std::string>(&keystroke)) {
    insert(*text);
  } else if (const Key key = std::get<Key>(keystroke); key == Key::Paste) {
    insert(Clipboard::GetText());
  } else if (key != Key::Enter) {
    _editor.Press(key);
  } else if (_multiLine) {
    insert("\n");
  } else {
    // Enter leaves a single-line text as it was, so neither Show nor TextChanged is needed on this
    // path.
    Submitted.Raise(before);
    return Unfocus();
  }
  Show();
  // Moving the caret alone raises nothing. The label is already up to date when listeners run.
  if (GetText() != before) TextChanged.Raise(GetText());
}

void TextInput::Show() {
  if (!_caret || IsDestroyed()) return;  // Awake shows what was set before it.
  // One dot for each code point keeps the label's caret stops in step with the editor's positions.
  _label->SetText(_masked ? EncodeUtf8(std::u32string(_editor.Length(), kMask)) : GetText());
  if (_placeholder) _placeholder->SetActive(_editor.Length() == 0);
  // Restarts the blink, so the caret is visible right after an edit.
  _lastEditTime = MainLoop::Current().RealTime();
  ShowCaret();
}

std::vector<Vec2> TextInput::CaretStops() const {
  const Rect& box = _label->GetTransform().LocalRect();
  const float lineHeight = _label->FontSize() * _label->LineHeight();
  // Stops lie at the middle of a line, and y grows upwards: with a box top of 100 and a line
  // height of 20, the first stop of a multi-line field is at 90.
  std::vector<Vec2> stops{{box.Min.x, _multiLine ? box.Max.y - lineHeight / 2 : box.Center().y}};
  for (const TextCharacter& character : _label->Characters()) {
    // A character without bounds stays on the line of the stop before it. A line break after the
    // stop at 90 then leads to the left edge at 70.
    const float y = character.Bounds.IsEmpty() ? stops.back().y : character.Bounds.Center().y;
    stops.push_back(character.Code == U'\n' ? Vec2{box.Min.x, y - lineHeight}
                                            : Vec2{character.Bounds.Max.x, y});
  }
  return stops;
}

void TextInput::ShowCaret() {
  MainLoop& loop = MainLoop::Current();
  const double phase = (loop.RealTime() - _lastEditTime) / kBlinkPeriod;
  const bool selects = _hasFocus && _editor.Selection().has_value();
  // The caret shows in the first half of a period: at a phase of 0.25 it is on, at 0.75 off.
  _caret->SetEnabled(_hasFocus && !selects && std::fmod(phase, 1.0) < 0.5);
  // The caret blinks on its own, so the frame loop is told when it turns next.
  if (_hasFocus && !selects) {
    // Counts half periods since the edit. At a phase of 0.7 this is 2, so the loop wakes one full
    // period after the edit, when the caret comes back on.
    const double half = std::floor(phase * 2) + 1;
    loop.WakeAt(_lastEditTime + kBlinkPeriod * (half / 2));
  }

  const auto stops = CaretStops();
  // The label may have fewer characters than the editor, so the index is held to the last stop.
  // Without the focus the first stop is used, which brings the start of the text back into view.
  const Vec2 caret = stops[_hasFocus ? std::min(_editor.Caret(), stops.size() - 1) : 0];
  _caret->GetTransform().SetLocalPosition(caret);
  ShowSelection(stops);

  RectTransform& label = _label->GetTransform();
  const Rect& box = label.LocalRect();
  // Left by as much as the caret passes the right edge, and up by as much as it passes the bottom.
  // With a right edge of 200 and the caret at 230, x is 200 - 4 - 230 = -34.
  const Vec2 slide{std::min(0.0f, box.Max.x - kCaretWidth - caret.x),
                   _multiLine ? std::max(0.0f, box.Min.y + _label->FontSize() / 2 - caret.y) : 0};
  if (slide == _slide) return;
  // Only the difference from the last slide is added, which keeps the position given to the label
  // by its layout: going from -34 to -40 moves it by -6.
  label.SetAnchoredPosition(label.AnchoredPosition() + slide - std::exchange(_slide, slide));
}

// Over the selected characters, one band from the top line's to the bottom line's.
void TextInput::ShowSelection(const std::vector<Vec2>& stops) {
  const auto selection = _hasFocus ? _editor.Selection() : std::nullopt;
  _selection->SetEnabled(selection.has_value());
  if (!selection) return;
  const float lineHeight = _label->FontSize() * _label->LineHeight();
  const Vec2 first = stops[std::min(selection->first, stops.size() - 1)];
  Rect band{first, first};
  for (std::size_t i = selection->first; i <= std::min(selection->second, stops.size() - 1); ++i) {
    band.Min = glm::min(band.Min, stops[i]);
    band.Max = glm::max(band.Max, stops[i]);
  }
  // A stop follows its character, so on wrapped lines none may mark the left edge.
  if (band.Max.y > band.Min.y) band.Min.x = _label->GetTransform().LocalRect().Min.x;
  RectTransform& shape = _selection->GetTransform();
  shape.SetSize({band.Max.x - band.Min.x, band.Max.y - band.Min.y + lineHeight});
  shape.SetLocalPosition(band.Center());
}

}  // namespace tessary
