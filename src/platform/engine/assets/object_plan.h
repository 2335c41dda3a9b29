// The first half of loading a scene or a template: widgets, parameters, styles and edits are
// worked out into a plain tree of objects, each with its components and their settings in order.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/assets/asset_element.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

class AssetCatalog;

struct ObjectPlan {
  // For a setting that goes to the first component that has its field.
  static constexpr std::size_t kAnyComponent = -1;

  struct Part {
    const TypeRegistry::Entry* Type = nullptr;
    SourceLine Where;
  };

  struct Setting {
    std::size_t Component = kAnyComponent;
    std::variant<AssetAttribute, AssetElement> Value;
  };

  std::string Name;
  SourceLine Where;  // Where it got its name.
  AssetElement Own;  // The attributes of the object itself: Size, Active and the like.
  std::vector<Part> Components;
  std::vector<Setting> Settings;  // A later one overrides an earlier one.
  std::vector<std::unique_ptr<ObjectPlan>> Children;
  bool IsSlot = false;  // No object: the place for the children of whoever uses the template.
};

std::unique_ptr<ObjectPlan> PlanObject(AssetCatalog& assets, std::string_view key);

}  // namespace tessary
