/*
 * Sizes one kind of object from its parent's width and places another beside a text's first or
 * last character. Sizing runs on enabling, on start and on rect changes, while placing waits for
 * LateUpdate and runs only when the text has changed.
 */
#include "app/ui/common/placement_components.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {

void PopupSizeFitter::Describe(Fields& f) {
  f("DefaultMarginRatio", _defaultMarginRatio)("TabletMarginRatio", _tabletMarginRatio);
  f("ScreenRatioThreshold", _screenRatioThreshold)("ViewAspectRatio", _viewAspectRatio);
}

void PopupSizeFitter::SetSize() {
  // Setting the size below can raise OnRectChanged, which calls this again; the flag stops that.
  // The parent is tested first, so that returning without one leaves the flag clear.
  if (!Object().Parent() || std::exchange(_isSizing, true)) return;
  const bool isWide = Screen::Aspect() > _screenRatioThreshold;
  const float parentWidth = Object().Parent()->GetTransform().Size().x;
  const float margin =
      std::trunc(parentWidth * (isWide ? _tabletMarginRatio : _defaultMarginRatio));
  // A parent 1000 wide with a ratio of 0.05 has a margin of 50 on each side, which leaves 900.
  const float width = parentWidth - 2 * margin;
  RectTransform& rect = GetTransform();
  rect.SetSize({width, width / _viewAspectRatio});
  rect.SetLocalPosition(Vec2{0, rect.LocalPosition().y});
  _isSizing = false;
}

void RepositionAfterTextNonQuenby::Describe(Fields& f) {
  f("TextLabel", _text)("Side", _position)("Offset", _offset)("ChangeYPos", _changeYPos);
}

void RepositionAfterTextNonQuenby::LateUpdate() {
  // After OnEnable the optional is empty and equals no text, not even an empty one, so the object
  // is placed again.
  if (_lastText == _text->GetText()) return;
  _lastText = _text->GetText();
  // The letters are measured next, so the layout must already match the new text.
  Layout::RebuildNow(_text->Object());
  RepositionTransform();
}

// Works in the parent's space, so that the gap is the same in a window of any size.
void RepositionAfterTextNonQuenby::RepositionTransform() {
  const std::vector<TextCharacter> characters = _text->Characters();
  if (characters.empty() || !Object().Parent()) return;
  const bool right = _position == Position::Right;
  const Vec2 inText = right ? characters.back().Bounds.PointAt({1, 0}) : characters[0].Bounds.Min;
  const Vec2 corner = Object().Parent()->GetTransform().InverseTransformPoint(
      _text->GetTransform().TransformPoint(inText));

  RectTransform& rect = GetTransform();
  const Vec2 size = rect.Size() * rect.LocalScale();
  // With the corner at 100, a width of 20 and an offset of 5, x becomes 125 on the right or 75 on
  // the left.
  rect.SetLocalPosition(Vec2{corner.x + (right ? 1 : -1) * (size.x + _offset),
                             _changeYPos ? corner.y + size.y / 2 : rect.LocalPosition().y});
}

}  // namespace tessary
