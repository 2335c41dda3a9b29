// One wheel of the birth-date entry: a vertical list of rows that snaps to whole rows and tells
// which row is in the middle. Rows shrink and fade with their distance from the middle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/scroll/scroll_view.h"

namespace tessary::social {

class DateWheelElement final : public Component {
 public:
  static constexpr float kElementHeight = 65;
  static constexpr float kWarpEffectFactor = 0.2f;

  void Initialize(int index, const std::string& label);
  void ScrollUpdating(float yPos);
  int Index() const { return _index; }
  // The size factor of a row at that distance from the middle.
  static float FactorAt(float distance);

  void Describe(Fields& f) override { f("Text", _text); }

 private:
  Handle<Text> _text;
  int _index = 0;
  double _scale = 1;
  float _distanceFromCentre = 0;
  Color _color;
};

class DateWheel final : public Component {
 public:
  static constexpr float kElementHeight = DateWheelElement::kElementHeight;

  void Initialize(const std::vector<std::string>& options, std::function<void(int)> selectAction);
  // Puts that row in the middle at once.
  void SetValue(int value);
  int CurrentRow() const;

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _scrolled.Cancel(); }
  void LateUpdate() override;
  void SnapToElement(float multiple, bool tweenTo);
  void ElementScrollUpdate();
  void SetCurrentElement();
  void GetInput();
  bool IsSnapped() const;
  float GetMultiple() const;
  float Y() const { return _scrollRect->Offset(); }

  Handle<ScrollView> _scrollRect;
  // Rows are added from the template until there is one for each option.
  Handle<SceneObject> _rowHolder;
  Handle<SceneObject> _rowTemplate;
  float _snapThreshold = 50;
  bool _clickDown = false;
  float _vertScrollVelocity = 0;
  bool _snapping = false;
  std::vector<Handle<DateWheelElement>> _elements;
  Tween _scrollTween;
  std::function<void(int)> _selectAction;
  float _t = 0;
  float _snapRefreshTime = 0.1f;
  Subscription _scrolled;
};

}  // namespace tessary::social
