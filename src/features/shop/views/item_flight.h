// How goods leave the shop.
#pragma once

#include "app/ui/items/animatable_item_view.h"

namespace tessary::shop {

// Flies a copy of the hidden `original` from a place in the world to the counter of `goods`, and
// releases that counter as it lands. The copy lies beside the original, where no redraw reaches it.
inline Task<> FlyToCounter(const AnimatableItemView& original, Vec3 from,
                           const CurrencyModelAmountPair& goods) {
  AnimatableItemView& item = Clone(original, original.Object().Parent());
  item.Object().SetActive(true);
  item.SetPosition(from);
  item.Setup(goods);
  item.ReleaseOnLanding(*goods.CurrencyModel);
  return item.AnimateToPosition(true);
}

}  // namespace tessary::shop
