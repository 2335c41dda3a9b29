// Flies collected items to their receivers, over every scene.
#pragma once

#include "app/game/collection/collection_messages.h"
#include "app/ui/items/animatable_item_view.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class ScreenInputBlockerController;

class CollectionMessagesView;

class CollectionMessagesConfig final : public Asset {
 public:
  void Describe(Fields& f) override;

  Handle<CollectionMessagesView> View;
  // A message of any other key is dropped.
  std::vector<CollectionMessageDefinition> Definitions;
};

class CollectionMessagesView final : public Component {
 public:
  void Setup(const CollectionMessagesConfig& config, ScreenInputBlockerController& blocker);
  // Touches are blocked from the one to the other.
  void ShowView();
  void HideView();
  Task<> AnimateCollectedItems(CollectionMessageReceiverData allocationData, bool majorAnimation);
  // Beside the target, toward the middle.
  Vec3 GetMinorPosition(Vec3 target) const;

  void Describe(Fields& f) override;

 private:
  void SetupItemView(AnimatableMultiplierItemView& itemView,
                     const CollectionMessageReceiverData& allocationData) const;

  Handle<RectTransform> _contentParent;
  Handle<AnimatableMultiplierItemView> _majorItem;
  Handle<AnimatableMultiplierItemView> _minorItem;
  const CollectionMessagesConfig* _config = nullptr;
  ScreenInputBlockerController* _blocker = nullptr;
};

}  // namespace tessary
