// The pieces of the profile screen: one selectable avatar button, and an icon that keeps beside a
// name text however long the name is.
#pragma once

#include "app/ui/widgets/widget.h"
#include "framework/quenby/ports/value_component.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {
class UIButton;
}  // namespace tessary

namespace tessary::social {

class AvatarChoice final : public Component {
 public:
  void Init(int id, Sprite picture, bool selected);
  // The frame and the icon together.
  void SetSelected(bool selected);
  void SetAvatarImage(Sprite picture);
  void SetId(int id) { _id = id; }
  int GetId() const { return _id; }

  void Describe(Fields& f) override;

  // Each click, with the id.
  Event<int> OnAvatarSelected;

 private:
  void Awake() override;
  void OnDestroy() override;

  Handle<Image> _avatar;
  Handle<SceneObject> _selectedFrame, _selectedIcon;
  Handle<UIButton> _uiButton;
  Handle<quenby::ValueComponent> _valueComponent;
  int _id = 0;
};

enum class Position { Right = 0, Left = 1 };
TESSARY_ENUM(Position, Right, Left)

class RepositionAfterText final : public widgets::Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(widgets::PortBuilder& /*ports*/) override {}
  void OnInputsChanged(bool /*isInitialChange*/) override { Reposition(); }
  void DidOnEnable() override { Reposition(); }
  void Reposition();

  Handle<Text> _text;
  social::Position _position = social::Position::Right;
  float _offset = 0;
};

}  // namespace tessary::social
