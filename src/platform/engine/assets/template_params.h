// A template's parameters: declared with their defaults in <Params>, used as $Name.
#pragma once

#include <vector>

#include "platform/engine/assets/asset_element.h"

namespace tessary {

// A copy of `root` with the parameters filled in and without the elements whose If is empty or
// false. The attributes that were parameters are taken out of `arguments`.
AssetElement ApplyParams(const AssetElement& root, std::vector<AssetAttribute>& arguments);

}  // namespace tessary
