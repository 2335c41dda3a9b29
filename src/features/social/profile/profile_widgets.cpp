/*
 * Two widgets: an avatar tile that turns a click on its button into OnAvatarSelected with its own
 * id, and one that places itself beside a text's first or last character when Reposition is
 * called.
 */
#include "features/social/profile/profile_widgets.h"

#include "app/ui/common/ui_button.h"
#include "platform/engine/scene/rect_transform.h"

namespace tessary::social {

void AvatarChoice::Describe(Fields& f) {
  f("Avatar", _avatar)("SelectedFrame", _selectedFrame)("SelectedIcon", _selectedIcon);
  f("UIButton", _uiButton)("ValueComponent", _valueComponent)("Id", _id);
}

void AvatarChoice::Awake() {
  // The id is read at the click, so Init may set or change it after Awake.
  if (_uiButton) _uiButton->OnButtonClick.Subscribe(*this, [this] { OnAvatarSelected.Raise(_id); });
}

void AvatarChoice::OnDestroy() {
  if (_uiButton) _uiButton->OnButtonClick.Unsubscribe(*this);
}

void AvatarChoice::Init(int id, Sprite picture, bool selected) {
  _id = id;
  SetAvatarImage(std::move(picture));
  SetSelected(selected);
}

void AvatarChoice::SetSelected(bool selected) {
  // The frame and the icon may be absent; SetAvatarImage needs its picture widget.
  if (_selectedFrame) _selectedFrame->SetActive(selected);
  if (_selectedIcon) _selectedIcon->SetActive(selected);
}

void AvatarChoice::SetAvatarImage(Sprite picture) { _avatar->SetSprite(std::move(picture)); }

void RepositionAfterText::Describe(Fields& f) {
  Widget::Describe(f);
  f("Text", _text)("Position", _position)("Offset", _offset);
}

// Beside the last character's bottom-right corner, or the first one's bottom-left, half the own
// height up; without characters nothing moves.
void RepositionAfterText::Reposition() {
  if (!_text) return;
  const std::vector<TextCharacter> characters = _text->Characters();
  if (characters.empty()) return;
  RectTransform& own = GetTransform();
  const Vec2 size = own.SizeDelta();
  const Vec2 scale = own.LocalScale();
  const bool right = _position == social::Position::Right;
  const Rect& bounds = (right ? characters.back() : characters.front()).Bounds;
  // The corner passes through the text's transform before it serves as a position for this widget.
  const Vec2 corner =
      _text->GetTransform().TransformPoint(right ? Vec2{bounds.Max.x, bounds.Min.y} : bounds.Min);
  // The scaled width plus the offset: width 40 at scale 0.5 with offset 4 gives 24, added on the
  // right and subtracted on the left.
  const float along = size.x * scale.x + _offset;
  own.SetPosition(Vec3{right ? corner.x + along : corner.x - along,
                       corner.y + size.y * scale.y * 0.5f, _text->GetTransform().Position().z});
}

}  // namespace tessary::social
