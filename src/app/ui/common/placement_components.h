// Components that size or place their own object by its surroundings.
#pragma once

#include "platform/core/data/enum_names.h"
#include "platform/engine/text/text.h"

namespace tessary {

// Fills the parent's width less a margin, which is wider on wide screens, and keeps its shape.
class PopupSizeFitter final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnEnable() override { SetSize(); }
  void Start() override { SetSize(); }
  void OnRectChanged() override { SetSize(); }
  void SetSize();

  float _defaultMarginRatio = 0.05f;
  float _tabletMarginRatio = 0.2f;
  float _screenRatioThreshold = 0.65f;
  float _viewAspectRatio = 1;
  bool _isSizing = false;
};

// Keeps its object, an icon as a rule, beside the last or the first letter of a text.
class RepositionAfterTextNonQuenby final : public Component {
 public:
  enum class Position { Right, Left };
  TESSARY_NESTED_ENUM(Position, Right, Left)

  void Describe(Fields& f) override;

 private:
  void OnEnable() override { _lastText.reset(); }
  void LateUpdate() override;
  void RepositionTransform();

  Handle<Text> _text;
  Position _position = Position::Right;
  float _offset = 0;
  bool _changeYPos = true;
  std::optional<std::string> _lastText;
};

}  // namespace tessary
