/*
 * Fills rows one after another and adapts spacing and scale to the number of items.
 */
#include "menu/gifts/welcome_back_grid_manager.h"

namespace tessary::menu {

SceneObject& WelcomeBackGridManager::GetRowTransform() {
  // Counts children, so the caller must add its slot before asking again. With three per row, the
  // fourth item opens a second row.
  if (_activeRows.empty() || _activeRows.back()->Object().ChildCount() >= _itemsPerRow) {
    _activeRows.emplace_back(Clone(*_rewardRow, &*_rewardsParent))->Object().SetActive(true);
  }
  return _activeRows.back()->Object();
}

void WelcomeBackGridManager::UpdateRowSpacing() {
  for (const Handle<Row>& row : _activeRows) {
    row->SetSpacing(row->Spacing() + _horizontalSpaceChangePerItem);
  }
}

void WelcomeBackGridManager::UpdateScale(std::span<const Handle<AnimatableItemView>> items) const {
  // With the defaults, 3 items get 2 - 0.3 = 1.7, while 12 would get 0.8 and are held at 1.
  const float scale = _itemStartScale - static_cast<float>(items.size()) * _scaleReductionPerItem;
  for (const auto& item : items) {
    item->GetTransform().SetLocalScale(std::max(scale, _itemMinimumScale));
  }
}

void WelcomeBackGridManager::Describe(Fields& f) {
  f("RewardRow", _rewardRow)("RewardsParent", _rewardsParent)("ItemsPerRow", _itemsPerRow);
  f("ItemStartScale", _itemStartScale)("ScaleReductionPerItem", _scaleReductionPerItem);
  f("ItemMinimumScale", _itemMinimumScale);
  f("HorizontalSpaceChangePerItem", _horizontalSpaceChangePerItem);
}

}  // namespace tessary::menu
