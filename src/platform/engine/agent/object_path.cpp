/*
 * Walks a path one step at a time over the active objects, keeping the set of places reached so
 * far. Each step builds the next set from the last one, and the path's result is the final set.
 */
#include "platform/engine/agent/object_path.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// Null stands for the place above all roots.
using Places = std::unordered_set<const SceneObject*>;

bool Matches(const SceneObject& object, std::string_view step) {
  // The bracket must match to the letter: "OK[@id=7]" needs both the name OK and the id 7.
  if (const std::size_t bracket = step.find("[@"); bracket != std::string_view::npos) {
    if (step.substr(bracket) != fmt::format("[@id={}]", object.Id())) return false;
    step = step.substr(0, bracket);
  }
  return step == "*" || step == object.Name();
}

bool LiesBelow(const SceneObject& object, const Places& places, bool atAnyDepth) {
  const SceneObject* parent = object.Parent();
  return places.contains(parent) || (atAnyDepth && parent && LiesBelow(*parent, places, true));
}

}  // namespace

std::vector<SceneObject*> FindByPath(std::string_view path) {
  std::vector<SceneObject*> objects = World::Current().ActiveObjects();
  // Starting above the roots makes "/Canvas" a root, while "Canvas" has no single slash and so may
  // lie at any depth.
  Places reached{nullptr};
  while (!path.empty()) {
    const std::size_t slashes = std::min(path.find_first_not_of('/'), path.size());
    // For "/Canvas/Popup" this is "Canvas", and "/Popup" is left for the next round.
    const std::string_view step = path.substr(slashes, path.find('/', slashes) - slashes);
    path.remove_prefix(slashes + step.size());

    Places next;
    for (const SceneObject* object : objects) {
      if (step == ".." && reached.contains(object)) {
        // The parent of a root is null, which leads back above all roots.
        next.insert(object->Parent());
      } else if (Matches(*object, step) && LiesBelow(*object, reached, slashes != 1)) {
        next.insert(object);
      }
    }
    reached = std::move(next);
  }
  // Filtering the list keeps its order, which the unordered set has lost. An empty path reaches
  // only null and so finds nothing.
  std::erase_if(objects, [&](const SceneObject* object) { return !reached.contains(object); });
  return objects;
}

}  // namespace tessary
