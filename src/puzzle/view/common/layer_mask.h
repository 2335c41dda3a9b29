// A set of render layers, authored as their numbers: "7" or "7, 8".
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace tessary::puzzle {

struct LayerMask {
  static LayerMask Parse(std::string_view layers);

  // The lowest layer above 0; 0 when there is none.
  int ToSingleLayer() const;
  void ApplyTo(SceneObject& object) const { object.SetLayerRecursively(ToSingleLayer()); }

  std::uint32_t Bits = 0;
};

}  // namespace tessary::puzzle
