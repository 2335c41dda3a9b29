// An item that bursts into small icons, which then fly to the target one after another. Its flight
// raises no OnAnimComplete. The template BurstingItem is one in the game's look.
#pragma once

#include <vector>

#include "app/ui/animations/variable_sub_animation.h"
#include "app/ui/items/animatable_item_view.h"

namespace tessary {

class FragmentedAnimatableItemView final : public AnimatableItemView {
 public:
  // With ResetAnimationClip, makes a view that has flown ready to be shown again.
  void DeactivateFragments();

  void Describe(Fields& f) override;

 private:
  void Awake() override { DeactivateFragments(); }
  void PrepareFlight(Vec3 toPos) override;
  void OnFlightEnded() override {}

  int FragmentCount() const;
  std::vector<Handle<Image>> InstantiateFragments();

  Handle<VariableSubAnimation> _subAnimation;
  Handle<Image> _fragment;
  int _maxFragmentAmount = 10;
  int _minFragmentAmount = 4;
  float _fragmentMultiplier = 1;  // Fragments for each unit of the amount.
  float _fragmentSpread = 100;
  bool _useIconSize = false;
  float _maxFragmentSize = 60;
  float _minFragmentSize = 60;
  std::vector<Handle<Image>> _fragments;
};

}  // namespace tessary
