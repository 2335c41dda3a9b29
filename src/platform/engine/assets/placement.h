// The attributes that place an object in its parent: Anchor, Size, Pivot, Margin, Position,
// Rotation and Scale. With none of them it fills the parent.
#pragma once

#include "platform/engine/assets/asset_element.h"
#include "platform/engine/scene/rect_transform.h"

namespace tessary {

void ApplyPlacement(const AssetElement& attributes, RectTransform& transform);

}  // namespace tessary
