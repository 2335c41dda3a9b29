// The reel of the category screen, and what its buttons do.
#pragma once

#include "app/ui/widgets/widget.h"
#include "framework/quenby/ports/value_component.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

// Slides its object until the child at "Index" is in view. The first time it starts from elsewhere.
class MoveToIndex final : public widgets::Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  Vec2 PositionOf(int index) const;
  int GetRandomIndex() const;

  // Of the size of one item.
  Handle<RectTransform> _child;
  Vec2 _direction{1, 0};
  Seconds _duration = 1s;
  Ease _ease = Ease::InOutCubic;

  quenby::Input<int> _index;
  quenby::Input<int> _numItems;
  Tween _move;
  bool _firstPositionIsSet = false;
};

class ThemedGamesRerollWithCurrencyAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context context) override;
};

class ThemedGamesRerollWithRVAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context context) override;
};

class ThemedGamesSelectCategoryAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _categoryId;
};

}  // namespace tessary
