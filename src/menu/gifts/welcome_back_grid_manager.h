// Lays a gift's items out in rows, the smaller the more there are.
#pragma once

#include <span>

#include "app/ui/items/animatable_item_view.h"
#include "platform/engine/ui/layout/linear_group.h"

namespace tessary::menu {

class WelcomeBackGridManager final : public Component {
 public:
  // The row for the next item; a new one if all are full.
  SceneObject& GetRowTransform();
  // Once for each item.
  void UpdateRowSpacing();
  void UpdateScale(std::span<const Handle<AnimatableItemView>> items) const;

  void Describe(Fields& f) override;

 private:
  Handle<Row> _rewardRow;
  Handle<SceneObject> _rewardsParent;
  float _itemStartScale = 2;
  float _scaleReductionPerItem = 0.1f;
  float _itemMinimumScale = 1;
  float _horizontalSpaceChangePerItem = 0;
  int _itemsPerRow = 3;
  std::vector<Handle<Row>> _activeRows;
};

}  // namespace tessary::menu
