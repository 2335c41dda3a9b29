// Finds what a reference in an asset file points to: "Title", "Frame/Title", ".", "..",
// "Title:Text" for one of several components, or "@Key" for the root of a template.
#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

// Where a reference stands.
struct ReferenceScope final : ReadContext {
  // The file in which each object got its name.
  using Origins = std::unordered_map<const SceneObject*, std::string_view>;

  ReferenceScope() = default;
  ReferenceScope(SceneObject* from, const Origins* named) : From(from), Named(named) {}

  SceneObject* From = nullptr;  // Null in a configuration asset.
  const Origins* Named = nullptr;
  std::string_view File;
};

// A name is looked for below the object the reference stands on, then below its parent, and so on
// upwards. Names written in the reference's own file go before those inside widgets.
// Null only for a missing object whose reference ends in "?".
Owner* ResolveReference(std::string_view text, const LinkType& link, ReadContext* context);

}  // namespace tessary
