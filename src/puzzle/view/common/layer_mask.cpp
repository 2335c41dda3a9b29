/*
 * Turns authored layer numbers into a set of bits, one for each layer, and picks a single layer
 * back out of it.
 */
#include "puzzle/view/common/layer_mask.h"

#include <bit>

#include "platform/engine/assets/asset_error.h"
#include "platform/engine/assets/value_text.h"

namespace tessary::puzzle {

LayerMask LayerMask::Parse(std::string_view layers) {
  LayerMask mask;
  for (std::string_view word : ValueText::Split(layers, " ,")) {
    const float layer = ValueText::Numbers(word, {1})[0];
    if (layer < 0 || layer > 31) throw AssetError("expected layers from 0 to 31");
    mask.Bits |= 1U << static_cast<int>(layer);
  }
  return mask;
}

int LayerMask::ToSingleLayer() const {
  // Bit 0 is masked off first, so "0, 7" gives 7, while "0" alone and an empty set give 0.
  const std::uint32_t aboveDefault = Bits & ~1U;
  return aboveDefault == 0 ? 0 : std::countr_zero(aboveDefault);
}

}  // namespace tessary::puzzle
