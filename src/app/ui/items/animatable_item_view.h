// An item that flies to the counter of its currency. The reward is paid first, and the counter is
// held back until the item lands:
//
//   auto& item = assets.Instantiate<AnimatableItemView>("FlyingItem", parent);
//   item.SetupHoldingCounter(reward);
//   co_await item.AnimateToPosition(true);
//
// The clip moves the item and calls RefreshCurrencyAmount as it lands.
#pragma once

#include "app/ui/animations/animatable_transform.h"
#include "app/ui/items/item_view.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/animation/clip_player.h"

namespace tessary {

class AnimatableItemView : public ItemView, public IClipCallable {
 public:
  void SetupHoldingCounter(const CurrencyModelAmountPair& pair);
  // Until this item has landed, or is destroyed on the way: no counter stays frozen.
  void HoldCounter(CurrencyModel& model);
  // The same for a counter that someone else has held back.
  void ReleaseOnLanding(CurrencyModel& model);

  void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }

  // Each lasts as long as the clip, and ends without an error if the token is cancelled or the view
  // destroyed. Positions are the world's; the first goes to the counter of the item's own currency.
  Task<> AnimateToPosition(bool disposeWhenDone, CancellationToken token = {});
  Task<> AnimateToPosition(const economy::ICurrency& currency, bool disposeWhenDone,
                           CancellationToken token = {});
  Task<> AnimateToPosition(Vec3 toPos, bool disposeWhenDone, CancellationToken token = {});
  Task<> AnimateToPosition(Vec3 fromPos, Vec3 toPos, bool disposeWhenDone,
                           CancellationToken token = {});

  // Where the counter is now; the origin if there is none.
  static Vec3 GetCurrencyTarget(const economy::ICurrency& currency);

  // Puts the item in the first pose of its clip.
  void ResetAnimationClip();
  void RefreshCurrencyAmount();

  Event<> OnAnimTrigger;  // It has landed.
  Event<> OnAnimComplete;

  void Describe(Fields& f) override;
  void DescribeMethods(ClipMethods& methods) override;

 protected:
  virtual void PrepareFlight(Vec3 toPos);
  virtual void OnFlightEnded() { OnAnimComplete.Raise(); }

 private:
  Task<> Fly(Vec3 fromPos, Vec3 toPos, bool disposeWhenDone, CancellationToken token);
  void ReleaseCounter();

  Handle<ClipPlayer> _animation;
  Handle<AnimatablePosition> _animatablePosition;
  CurrencyModel* _heldCounter = nullptr;
};

// With a label such as "x2". Its clip calls UpdateAmountWithMultiplier; see MultipliedItem.
class AnimatableMultiplierItemView final : public AnimatableItemView {
 public:
  using AnimatableItemView::Setup;
  void Setup(Sprite icon, std::int64_t amount, int multiplier);
  void Setup(const economy::ICurrency* currency, std::int64_t amount, int multiplier);

  // The label shows only above 1.
  void SetupMultiplier(int multiplier);
  void UpdateAmountWithMultiplier() { SetupText(economy::CheckedProduct(_amount, _multiplier)); }

  void Describe(Fields& f) override;
  void DescribeMethods(ClipMethods& methods) override;

 private:
  Handle<Text> _multiplierText;
  int _multiplier = 1;
};

}  // namespace tessary
