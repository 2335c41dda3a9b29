/*
 * Flies a batch of collected items across the screen as one animated item. Setup has to come
 * first: it hides the view and stores the pointers that ShowView, HideView and the icon lookup
 * use. AnimateCollectedItems then clones an item for each batch that is not empty, fills it from
 * the batch's first message and ends when the flight does.
 */
#include "app/game/collection/collection_messages_view.h"

#include "app/ui/common/screen_input_blocker.h"

namespace tessary {
namespace {

constexpr float kMinorFlightLength = 300;

}  // namespace

void CollectionMessagesConfig::Describe(Fields& f) { f("View", View)("Definitions", Definitions); }

void CollectionMessagesView::Describe(Fields& f) {
  f("ContentParent", _contentParent)("MajorItem", _majorItem)("MinorItem", _minorItem);
}

void CollectionMessagesView::Setup(const CollectionMessagesConfig& config,
                                   ScreenInputBlockerController& blocker) {
  _config = &config;
  _blocker = &blocker;
  Object().SetActive(false);
}

void CollectionMessagesView::ShowView() {
  Object().SetActive(true);
  _blocker->BlockView();
}

void CollectionMessagesView::HideView() {
  Object().SetActive(false);
  _blocker->RemoveBlock();
}

Task<> CollectionMessagesView::AnimateCollectedItems(CollectionMessageReceiverData allocationData,
                                                     bool majorAnimation) {
  if (allocationData.CollectionMessages.empty()) co_return;
  auto& item = Clone(*(majorAnimation ? _majorItem : _minorItem), &_contentParent->Object());
  const Vec3 target = allocationData.AnimationTargetPosition;
  item.SetPosition(majorAnimation ? _contentParent->Position() : GetMinorPosition(target));
  SetupItemView(item, allocationData);
  co_await item.AnimateToPosition(target, true);
}

// TransformPoint turns the flight length into world units, so it follows the parent's scale. With
// the middle at 500 and a scale of 1, a target at 100 starts its item at 400, and one at 900 at
// 600.
Vec3 CollectionMessagesView::GetMinorPosition(Vec3 target) const {
  const float middle = _contentParent->Position().x;
  const float length = _contentParent->TransformPoint({kMinorFlightLength, 0}).x - middle;
  target.x += target.x < middle ? length : -length;
  return target;
}

void CollectionMessagesView::SetupItemView(
    AnimatableMultiplierItemView& itemView,
    const CollectionMessageReceiverData& allocationData) const {
  const CollectionMessage& message = allocationData.CollectionMessages.front();
  const auto* look =
      GetCollectionMessageDefinitionByKey(allocationData.DefinitionOverrides, message.Key);
  // An override without an icon counts as no override.
  if (!look || !look->Icon)
    look = GetCollectionMessageDefinitionByKey(_config->Definitions, message.Key);
  // Twelve with a multiplier of 3 shows as 4 times 3; a multiplier below 1 becomes 1, which also
  // keeps the division from failing.
  const int multiplier = std::max(message.Multiplier, 1);
  itemView.Setup(look ? look->Icon : Sprite(), message.Amount / multiplier, multiplier);
}

}  // namespace tessary
